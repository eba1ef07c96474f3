#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/time.h"
#include "platform/analytics/analytics_client.h"

namespace resonel {

class AnalyticsUser;

// The app's one door to the analytics client: it limits the rate of each event name and keeps the user's
// properties current.
class AnalyticsManager final : public Component {
 public:
  static inline Ref<AnalyticsManager> Instance;

  bool useDevelopmentProject = true;

  // Sets the client up and starts to follow the cloud account. Once, after every manager exists.
  void InitializeApp();

  // ---- Events. The items alternate between a key and its value; an empty std::optional is a missing value.

  template <typename... Items>
  void ReportCusstumEvent(const std::string& eventName, const Items&... items) {
    if (Admit(eventName)) Send(eventName, {ValueOf(items)...});
  }
  // Neither limited nor recorded.
  template <typename... Items>
  void ReportSpamEvent(const std::string& eventName, const Items&... items) {
    Send(eventName, {ValueOf(items)...});
  }

  // ---- User properties

  void InitializeUser();
  void UpdateUser(bool success, bool hasDataIssues);
  void UpdateUser(bool success);
  void UpdateUser();
  // These two do nothing before the first full write.
  void UpdateUserOnboardingStatus();
  void UpdateUserExperiment();

 private:
  using Value = platform::AnalyticsValue;
  using NamedTime = std::pair<std::string, UtcTime>;

  static Value ValueOf(Value value) { return value; }
  template <typename T>
  static Value ValueOf(const std::optional<T>& value) {
    return value ? Value(*value) : Value();
  }

  void OnCreate() override;

  // Whether a report of this name may go out now; if so, it is recorded.
  bool Admit(const std::string& eventName);
  bool MuteIfTooFrequent(const std::string& eventName, UtcTime now);
  static void Send(const std::string& eventName, std::initializer_list<Value> items);

  std::shared_ptr<const AnalyticsUser> analyticsUserData;
  std::deque<NamedTime> EventHistory;   // oldest first
  std::vector<NamedTime> EventSpammer;  // each name with the end of its mute
};

}  // namespace resonel

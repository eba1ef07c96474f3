#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace resonel::platform {

// std::monostate is a missing value, and goes out as null.
using AnalyticsValue = std::variant<std::monostate, bool, int, double, std::string, std::vector<std::string>>;

struct AnalyticsEvent {
  std::string name;
  std::vector<std::pair<std::string, AnalyticsValue>> items;  // in the order they were reported
};

// Takes what the app reports about its use. No call fails or answers, and only ForgetUser blocks.
class AnalyticsClient {
 public:
  virtual ~AnalyticsClient() = default;

  // Both hold from Initialize on.
  virtual void SetServerUrl(const std::string& url) = 0;
  virtual void TrackSessions(bool on) = 0;
  virtual void Initialize(const std::string& project_key) = 0;

  virtual void LogEvent(const AnalyticsEvent& event) = 0;
  virtual void SetUserProperty(const std::string& name, const AnalyticsValue& value) = 0;
  virtual void SetUserId(const std::string& id) = 0;

  // Erases every report that is still on the device. For the rest of the run events go on, but the user's id
  // and properties are not taken again.
  virtual void ForgetUser() = 0;
};

}  // namespace resonel::platform

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/async/event.h"
#include "engine/scene/engine.h"
#include "platform/analytics/analytics_client.h"
#include "platform/json/json.h"

namespace resonel::platform {

class AnalyticsCourier;
class LineWriter;

// The analytics client that writes everything down, one JSON object to a line:
//
//   {"time":1777885200000,"type":"event","name":"Woosh","items":{"state":"on"}}
//
// The other types are "user_id", "user_property", "session_start" and "session_end". A session lasts while
// the app is in the foreground. With a server address and a project key, a courier also delivers each line.
class AnalyticsJournal final : public AnalyticsClient, public System {
 public:
  static constexpr char kFileName[] = "analytics.jsonl";
  static constexpr uintmax_t kSizeLimit = 512 * 1024;

  explicit AnalyticsJournal(const std::filesystem::path& folder, uintmax_t size_limit = kSizeLimit);
  ~AnalyticsJournal() override;

  // Each event, with its items as the text of a JSON object.
  Event<const std::string& /*name*/, const std::string& /*items*/> event_logged;

  void SetServerUrl(const std::string& url) override { server_url_ = url; }
  void TrackSessions(bool on) override { track_sessions_ = on; }
  void Initialize(const std::string& project_key) override;
  void LogEvent(const AnalyticsEvent& event) override;
  void SetUserProperty(const std::string& name, const AnalyticsValue& value) override;
  void SetUserId(const std::string& id) override;
  void ForgetUser() override;

  void OnAppPause(bool paused) override;

 private:
  void StartCourier();
  void MarkSession(bool running);
  void Write(const char* type, Json::Object details = {});

  std::filesystem::path folder_;
  std::unique_ptr<LineWriter> writer_;
  std::unique_ptr<AnalyticsCourier> courier_;
  std::string server_url_, project_key_;
  bool track_sessions_ = false;
  bool initialized_ = false;
  bool in_session_ = false;
  bool user_forgotten_ = false;
};

}  // namespace resonel::platform

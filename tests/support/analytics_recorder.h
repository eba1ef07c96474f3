/*
 * Records what is sent to an AnalyticsClient as plain strings for tests to compare. Setters
 * overwrite the stored value, events pile up in order, and event items and user properties share
 * the text form that Show gives them.
 */
#pragma once

#include <fmt/ranges.h>

#include <map>
#include <string>
#include <vector>

#include "platform/analytics/analytics_client.h"

namespace resonel {

// An analytics client that remembers what it was given. An event reads `Name key=value key=value`, with
// texts in single quotes.
class AnalyticsRecorder final : public platform::AnalyticsClient {
 public:
  std::string server_url, project_key, user_id;
  bool tracks_sessions = false;
  std::vector<std::string> events;
  std::map<std::string, std::string> properties;

  // Empties the list, so a call returns just the events since the one before.
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

  void SetServerUrl(const std::string& url) override { server_url = url; }
  void TrackSessions(bool on) override { tracks_sessions = on; }
  void Initialize(const std::string& key) override { project_key = key; }
  void SetUserId(const std::string& id) override { user_id = id; }
  // Recorded events and the project's settings survive this.
  void ForgetUser() override {
    user_id.clear();
    properties.clear();
  }
  void SetUserProperty(const std::string& name, const platform::AnalyticsValue& value) override {
    properties[name] = std::visit(Show(), value);
  }
  void LogEvent(const platform::AnalyticsEvent& event) override {
    std::string& line = events.emplace_back(event.name);
    for (const auto& [key, value] : event.items)
      line += fmt::format(" {}={}", key, std::visit(Show(), value));
  }

 private:
  // std::visit picks the overload by the held type, and the auto one takes what no other matches
  // exactly. A list of a and b reads [a,b], without quotes.
  struct Show {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const std::string& text) const { return "'" + text + "'"; }
    std::string operator()(const std::vector<std::string>& list) const {
      return fmt::format("[{}]", fmt::join(list, ","));
    }
    std::string operator()(auto number) const { return fmt::to_string(number); }
  };
};

}  // namespace resonel

/*
 * Writes each report as a JSON line to a local file and, when a courier exists, queues it for the
 * server too. The server address must be set before Initialize, which starts the courier and then
 * the session.
 */
#include "platform/analytics/analytics_journal.h"

#include "engine/base/log.h"
#include "platform/analytics/analytics_courier.h"
#include "platform/analytics/line_writer.h"

namespace resonel::platform {
namespace {

// The plain overloads win over the template, which takes the bool, number and string values as
// they are.
struct ToJson {
  Json operator()(std::monostate) const { return nullptr; }
  Json operator()(const std::vector<std::string>& list) const {
    return Json::Array(list.begin(), list.end());
  }
  Json operator()(const auto& plain) const { return plain; }
};

}  // namespace

AnalyticsJournal::AnalyticsJournal(const std::filesystem::path& folder, uintmax_t size_limit)
    : folder_(folder), writer_(std::make_unique<LineWriter>(folder / kFileName, size_limit)) {}

AnalyticsJournal::~AnalyticsJournal() = default;

void AnalyticsJournal::Initialize(const std::string& project_key) {
  project_key_ = project_key;
  StartCourier();
  // Must precede MarkSession, which writes nothing until this is set. The courier is already
  // there, so it gets the session's start as well.
  initialized_ = true;
  MarkSession(true);
}

void AnalyticsJournal::LogEvent(const AnalyticsEvent& event) {
  Json items = Json::Object();
  for (const auto& [key, value] : event.items) items.Set(key, std::visit(ToJson(), value));
  Write("event", {{"name", event.name}, {"items", items}});
  event_logged.Raise(event.name, items.Dump());
}

void AnalyticsJournal::SetUserProperty(const std::string& name, const AnalyticsValue& value) {
  if (!user_forgotten_) Write("user_property", {{"name", name}, {"value", std::visit(ToJson(), value)}});
}

void AnalyticsJournal::SetUserId(const std::string& id) {
  if (!user_forgotten_) Write("user_id", {{"value", id}});
}

void AnalyticsJournal::ForgetUser() {
  user_forgotten_ = true;
  // The courier has to go before its queue file is erased. The one started afterwards makes a new
  // device id if the old file is gone.
  courier_.reset();
  LogFailure([this] { AnalyticsCourier::EraseQueues(folder_); });
  writer_->Erase();
  StartCourier();
}

void AnalyticsJournal::OnAppPause(bool paused) { MarkSession(!paused); }

void AnalyticsJournal::StartCourier() {
  if (server_url_.empty() || project_key_.empty()) return;
  LogFailure([this] { courier_ = std::make_unique<AnalyticsCourier>(folder_, server_url_, project_key_); });
}

void AnalyticsJournal::MarkSession(bool running) {
  // Skips repeats: a second pause in a row finds in_session_ already false and writes no second
  // end.
  if (!initialized_ || !track_sessions_ || running == in_session_) return;
  in_session_ = running;
  Write(running ? "session_start" : "session_end");
}

void AnalyticsJournal::Write(const char* type, Json::Object details) {
  const auto now = std::chrono::floor<std::chrono::milliseconds>(Time::Utc());
  Json entry = Json::Object{{"time", now.time_since_epoch().count()}, {"type", type}};
  for (auto& [key, value] : details) entry.Set(key, std::move(value));
  std::string line = entry.Dump();
  if (courier_) courier_->Add(line);
  // Comes last because it gives the line away, while the courier only reads it.
  writer_->Append(std::move(line));
}

}  // namespace resonel::platform

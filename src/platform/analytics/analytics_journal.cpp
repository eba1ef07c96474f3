#include "platform/analytics/analytics_journal.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "platform/analytics/analytics_courier.h"
#include "platform/analytics/line_writer.h"

namespace resonel::platform {
namespace {

using OrderedJson = nlohmann::ordered_json;

OrderedJson JsonOf(const AnalyticsValue& value) {
  return std::visit(
      []<typename T>(const T& alternative) {
        if constexpr (std::is_same_v<T, std::monostate>) {
          return OrderedJson();
        } else {
          return OrderedJson(alternative);
        }
      },
      value);
}

// Reported texts come from the user and from links, and need not be valid UTF-8.
std::string TextOf(const OrderedJson& json) {
  return json.dump(-1, ' ', /*ensure_ascii=*/false, OrderedJson::error_handler_t::replace);
}

std::string Line(const char* type, const OrderedJson& details = OrderedJson::object()) {
  const auto now = std::chrono::floor<std::chrono::milliseconds>(Time::Utc());
  OrderedJson line{{"time", now.time_since_epoch().count()}, {"type", type}};
  line.update(details);
  return TextOf(line);
}

}  // namespace

AnalyticsJournal::AnalyticsJournal(const std::filesystem::path& folder, uintmax_t size_limit)
    : folder_(folder), writer_(std::make_unique<LineWriter>(folder / kFileName, size_limit)) {}

AnalyticsJournal::~AnalyticsJournal() = default;

void AnalyticsJournal::Initialize(const std::string& project_key) {
  if (!server_url_.empty() && !project_key.empty()) {
    LogFailure([&] { courier_ = std::make_unique<AnalyticsCourier>(folder_, server_url_, project_key); });
  }
  initialized_ = true;
  MarkSession(true);
}

void AnalyticsJournal::LogEvent(const AnalyticsEvent& event) {
  OrderedJson items = OrderedJson::object();
  for (const auto& [key, value] : event.items) items[key] = JsonOf(value);
  Write(Line("event", {{"name", event.name}, {"items", items}}));
  event_logged.Raise(event.name, TextOf(items));
}

void AnalyticsJournal::SetUserProperty(const std::string& name, const AnalyticsValue& value) {
  Write(Line("user_property", {{"name", name}, {"value", JsonOf(value)}}));
}

void AnalyticsJournal::SetUserId(const std::string& id) { Write(Line("user_id", {{"value", id}})); }

void AnalyticsJournal::OnAppPause(bool paused) { MarkSession(!paused); }

void AnalyticsJournal::Write(std::string line) {
  if (courier_) courier_->Add(line);
  writer_->Append(std::move(line));
}

void AnalyticsJournal::MarkSession(bool running) {
  if (!initialized_ || !track_sessions_ || running == in_session_) return;
  in_session_ = running;
  Write(Line(running ? "session_start" : "session_end"));
}

}  // namespace resonel::platform

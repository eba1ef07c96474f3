/*
 * Sets up the analytics client and decides which reports reach it. A report passes through Admit,
 * which drops muted names, may start a new mute, and otherwise records the report; Send then turns
 * the key and value list into an event. The history and the list of mutes are shared by all event
 * names, though counts and mutes apply to each name separately.
 */
#include "analytics/analytics_manager.h"

#include <algorithm>

#include "analytics/analytics_names.h"
#include "cloud/cloud_manager.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "platform/system/device.h"

namespace resonel {
namespace {

using namespace std::chrono_literals;

struct RateLimit {
  std::chrono::seconds window;
  int count;
  std::chrono::seconds mute;
};

// The first one that is reached decides, so the longest mute stands first.
constexpr RateLimit kRateLimits[] = {{180s, 51, 300s}, {15s, 21, 60s}, {1s, 6, 10s}};
// Counts the reports of all names together, so even the one-second limit starts to work only once
// 21 are on record.
constexpr size_t kShortestLimitedHistory = 21;
// Must stay at or above the largest count in the table, 51, or that limit could never be reached.
constexpr size_t kLongestHistory = 250;

}  // namespace

void AnalyticsManager::OnCreate() { ClaimInstance(Instance, *this); }

void AnalyticsManager::InitializeApp() {
  Log::Info("AnalyticsManager/InitializeApp begin");
  const auto& settings = Service<platform::Device>().settings.analytics;
  auto& client = Service<platform::AnalyticsClient>();
  client.SetServerUrl(settings.url);
  client.TrackSessions(true);
  // The flag is read at this moment, so it has to be set before InitializeApp runs.
  client.Initialize(useDevelopmentProject ? settings.development_key : settings.production_key);

  CloudManager& cloud = *CloudManager::Instance;
  cloud.OnInitializeCloud.Add(*this, [this](bool success) { UpdateUser(success); });
  cloud.OnSignInComplete.Add(
      *this, [this](bool success, bool hasDataIssues) { UpdateUser(success, hasDataIssues); });
  Log::Info("AnalyticsManager/InitializeApp end");
}

// Times are UTC: on a local clock the end of daylight saving would stretch every window and mute by an hour.
bool AnalyticsManager::Admit(const std::string& eventName) {
  const UtcTime now = Time::Utc();
  // Mutes that have run out go first, otherwise the check below would refuse the name for good.
  std::erase_if(EventSpammer, [now](const NamedTime& mute) { return mute.second < now; });
  if (std::ranges::count(EventSpammer, eventName, &NamedTime::first) > 0) return false;
  if (MuteIfTooFrequent(eventName, now)) return false;

  // Only admitted reports are stored, so attempts made during a mute don't prolong it.
  if (EventHistory.size() >= kLongestHistory) EventHistory.pop_front();
  EventHistory.emplace_back(eventName, now);
  return true;
}

bool AnalyticsManager::MuteIfTooFrequent(const std::string& eventName, UtcTime now) {
  if (EventHistory.size() < kShortestLimitedHistory) return false;

  for (const RateLimit& limit : kRateLimits) {
    const int count = std::ranges::count_if(EventHistory, [&](const NamedTime& report) {
      return report.second > now - limit.window && report.first == eventName;
    });
    // The current report is not yet in the count: with six of this name in the last second, the
    // seventh is refused and mutes the name for 10 s.
    if (count < limit.count) continue;

    namespace key = AnalyticsParameterNames;
    // Goes out past Admit, so a spam report can neither be muted nor start another round of this
    // check.
    ReportSpamEvent(AnalyticsEventNames::SpamReport, key::event_name, eventName, key::counter, count,
                    key::duration, static_cast<int>(limit.mute.count()));
    EventSpammer.emplace_back(eventName, now + limit.mute);
    return true;
  }
  return false;
}

void AnalyticsManager::Send(const std::string& eventName, std::initializer_list<Value> items) {
  // An odd list would make the loop below step past its end, so the whole event is dropped.
  if (items.size() % 2 != 0) {
    Log::Error("ReportCusstumEvent has no even num of params (pairs)");
    return;
  }
  platform::AnalyticsEvent event{eventName, {}};
  for (auto item = items.begin(); item != items.end(); item += 2) {
    // A key that holds no string makes std::get throw.
    event.items.emplace_back(std::get<std::string>(item[0]), item[1]);
  }
  Service<platform::AnalyticsClient>().LogEvent(event);
}

}  // namespace resonel

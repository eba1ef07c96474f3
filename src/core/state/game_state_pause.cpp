#include <algorithm>
#include <climits>

#include "analytics/analytics_manager.h"
#include "analytics/report_event.h"
#include "core/helpers/global_properties.h"
#include "core/state/game_state.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace resonel {
namespace {

using namespace ReportEvent::ApplicationEvents;

// To the millisecond, as the records are stamped: the two clocks differ in their last digits.
DateTime AppStart() {
  const auto start = Time::Utc().time_since_epoch() - std::chrono::duration<double>(Time::Real());
  return DateTime::FromUnixMilliseconds(std::chrono::round<std::chrono::milliseconds>(start).count());
}

}  // namespace

int GameState::MeditationSecondsOfThisRun() const {
  if (!PlayerData) return 0;
  const DateTime start = AppStart();
  int64_t seconds = 0;
  for (const auto& [key, record] : PlayerData->history.HistoryRecords) {
    if (DateTime::FromUnixMilliseconds(record.lTimeStamp()) > start) seconds += record.LenghtInSeconds;
  }
  return std::min<int64_t>(seconds, INT_MAX);
}

void GameState::OnAppPause(bool paused) {
  if (!PlayerData) return;
  // Once the app has reported its quit, or quits on its own, the quit stays the last thing it reports.
  if (quit_reported_ || Engine::Current().quitting()) {
    if (paused) UpdateDataOnServer();
    return;
  }
  const int now = GlobalProperties::RealtimeSinceAppStartInt();
  if (!paused) return SendAppForeground(now - pauseRealtimeSinceAppStart);

  OnboardingFirstInteraction.Raise("app_paused");
  Log::Info("AppStartCalulatedTime [{}]", AppStart().ToLocal().ToString());
  AnalyticsManager::Instance->UpdateUser();
  SendAppBackground(MeditationSecondsOfThisRun());
  pauseRealtimeSinceAppStart = now;
  UpdateDataOnServer();
}

void GameState::OnBeforeApplicationQuit() {
  Log::Info("GameState/OnBeforeApplicationQuit start");
  if (!PlayerData) return;
  OnboardingFirstInteraction.Raise("app_quit");
  SendAppQuit(MeditationSecondsOfThisRun());
  quit_reported_ = true;
  UpdateDataOnServer();
  Log::Info("GameState/OnBeforeApplicationQuit end");
}

}  // namespace resonel

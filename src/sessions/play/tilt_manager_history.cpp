#include "cloud/cloud_manager.h"
#include "core/state/player.h"
#include "engine/base/log.h"
#include "sessions/play/tilt_manager.h"

namespace resonel {
namespace {

using std::chrono::milliseconds;

// Pauses, replays and trips to the background are not to split one meditation into many entries.
constexpr std::chrono::minutes kLongestJoinedGap(7);

// An entry is stamped with its end. Stamps are compared in UTC: local times jump twice a year.
milliseconds EndOf(const HistoryRecord& entry) { return milliseconds(entry.lTimeStamp()); }

milliseconds StartOf(const HistoryRecord& entry) {
  return EndOf(entry) - std::chrono::seconds(entry.LenghtInSeconds);
}

}  // namespace

void TiltManager::SaveSessionInHistory(bool isAppInBackground, bool cancelMeditationMinLimit) {
  if (!cancelMeditationMinLimit && meditationTimer < kShortestSession) return;
  if (!isAppInBackground) historySaved = true;
  try {
    const HistoryRecord record(player::WholeSeconds(meditationTimer - meditationSaved),
                               eHistoryType::Meditation);
    if (!JoinLatestRecord(record)) AddNewHistoryRecord(record);
    meditationSaved = isAppInBackground ? player::WholeSeconds(meditationTimer) : 0;
  } catch (const std::exception& error) {
    Log::Error("TiltManager/SaveSessionHistory ex.Message:[{}]", error.what());
  }
}

bool TiltManager::JoinLatestRecord(const HistoryRecord& record) {
  auto& entries = GameState::Instance->PlayerData->history.HistoryRecords;
  if (entries.empty()) return false;
  auto& [key, latest] =
      *std::ranges::max_element(entries, {}, [](const auto& it) { return EndOf(it.second); });
  const bool stored_in_part = meditationSaved > 0;
  if (!stored_in_part && StartOf(record) - EndOf(latest) > kLongestJoinedGap) return false;

  latest.oTimeStamp = record.oTimeStamp;
  latest.LenghtInSeconds += record.LenghtInSeconds;
  CloudManager::Instance->UpdateHistoryRecord(key, latest);
  return true;
}

// The CloudManager owns the continuation, since the answer often comes after this scene has gone.
void TiltManager::AddNewHistoryRecord(const HistoryRecord& record) {
  CloudManager& cloud = *CloudManager::Instance;
  cloud.InsertHistoryRecord(record).Then(cloud, [&cloud](const Task<std::string>& insert) {
    try {
      cloud.LogTaskCompletion(insert, "InsertHistoryRecord");
    } catch (const std::exception& error) {
      Log::Error("AddNewHistoryRecord failed: {}", error.what());
    }
  });
}

}  // namespace resonel

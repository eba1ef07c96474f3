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
    StoreInHistory(record, /*stored_in_part=*/meditationSaved > 0);
    meditationSaved = isAppInBackground ? player::WholeSeconds(meditationTimer) : 0;
  } catch (const std::exception& error) {
    Log::Error("TiltManager/SaveSessionHistory ex.Message:[{}]", error.what());
  }
}

std::string TiltManager::StoreInHistory(const HistoryRecord& part, bool stored_in_part) {
  if (std::optional<std::string> key = JoinLatestRecord(part, stored_in_part)) return *std::move(key);
  return AddNewHistoryRecord(part);
}

std::optional<std::string> TiltManager::JoinLatestRecord(const HistoryRecord& record, bool stored_in_part) {
  auto& entries = GameState::Instance->PlayerData->history.HistoryRecords;
  if (entries.empty()) return std::nullopt;
  auto& [key, latest] =
      *std::ranges::max_element(entries, {}, [](const auto& it) { return EndOf(it.second); });
  if (!stored_in_part && StartOf(record) - EndOf(latest) > kLongestJoinedGap) return std::nullopt;

  latest.oTimeStamp = record.oTimeStamp;
  latest.LenghtInSeconds += record.LenghtInSeconds;
  CloudManager::Instance->UpdateHistoryRecord(key, latest);
  return key;
}

// The CloudManager owns the continuation, since the answer often comes after this scene has gone.
std::string TiltManager::AddNewHistoryRecord(const HistoryRecord& record) {
  CloudManager& cloud = *CloudManager::Instance;
  const Task<std::string> insert = cloud.InsertHistoryRecord(record);
  insert.Then(cloud, [&cloud](const Task<std::string>& insert) {
    try {
      cloud.LogTaskCompletion(insert, "InsertHistoryRecord");
    } catch (const std::exception& error) {
      Log::Error("AddNewHistoryRecord failed: {}", error.what());
    }
  });
  // An insert never waits; one that has failed has logged why.
  return insert.Completed() ? insert.Result() : std::string();
}

}  // namespace resonel

#include "cloud/cloud_manager.h"
#include "core/state/player.h"
#include "engine/base/log.h"
#include "sessions/play/tilt_manager.h"

namespace resonel {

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

// The CloudManager decides, since it knows which records this run has made, and it outlasts this scene.
std::string TiltManager::StoreInHistory(const HistoryRecord& part, bool stored_in_part) {
  return CloudManager::Instance->SaveSession(part, stored_in_part);
}

}  // namespace resonel

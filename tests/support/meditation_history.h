#pragma once

#include <fmt/format.h>

#include "core/state/game_state.h"

namespace resonel {

// Adds a session that ended at this local time to the live record.
inline void AddSession(const DateTime& end, int seconds) {
  auto& records = GameState::Instance->PlayerData->history.HistoryRecords;
  records[fmt::format("session{:06}", records.size())] =
      HistoryRecord(seconds, eHistoryType::Meditation, end);
}

}  // namespace resonel

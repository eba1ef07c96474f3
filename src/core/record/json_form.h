#pragma once

#include "core/record/player_data.h"
#include "platform/json/json.h"

// The record as the cloud holds it.

namespace resonel::inline Olvex::inline Common {

platform::Json ToJson(const PlayerData& record);
platform::Json ToJson(const PlayerStats& stats);
platform::Json ToJson(const History& history);
platform::Json ToJson(const HistoryRecord& entry);
platform::Json ToJson(const Messaging& messaging);

// Null for a JSON null. The database drops what is empty and mixes up maps and arrays, so whatever is missing
// reads as new, and either container serves. Throws platform::JsonError for a value that makes no sense.
std::shared_ptr<PlayerData> PlayerDataFromJson(const platform::Json& json);

}  // namespace resonel::inline Olvex::inline Common

#pragma once

#include "core/record/player_data.h"
#include "platform/json/json.h"

// The record as partial updates of the user's node: each top-level key replaces that whole child.
namespace resonel::ExtensionMethods {

platform::Json::Object ToDictionary(const PlayerStats& stats);    // {"ps": ...}
platform::Json::Object ToDictionary(const History& history);      // {"hi": ...}
platform::Json::Object ToDictionary(const Messaging& messaging);  // {"me": ...}
platform::Json::Object ToDictionary(const HistoryRecord& entry);  // without an outer key
// Everything but the device's own save time.
platform::Json::Object ToDictionary(const PlayerData& record);

}  // namespace resonel::ExtensionMethods

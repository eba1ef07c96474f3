#pragma once

#include <memory>
#include <string>

#include "core/record/history.h"
#include "core/record/messaging.h"
#include "core/record/player_stats.h"
#include "engine/async/event.h"

namespace resonel::inline Olvex::inline Common {

using PlayerDataUpdateEvent = Event<>;

// The player's whole record. GameState holds the live one, and a load or a merge replaces it: read it from
// there again after every wait.
struct PlayerData : Section {
  int64_t lTimeStampLast = 0;  // the device's clock at the last local change or save, in Unix milliseconds
  std::string email;
  std::string name;
  PlayerStats playerStats;
  History history;
  Messaging messaging;

  // A deep copy by way of the binary form; unlike a plain copy it shares no stamp with its source.
  static std::shared_ptr<PlayerData> Clone(const PlayerData& source);
  // Null for null.
  static std::shared_ptr<PlayerData> Clone(const std::shared_ptr<const PlayerData>& source);

  DateTime DateTimeStamp() const { return oTimeStamp.LocalTime(); }
  void oTimeStampUpdate();

  // The change test of the uploads, which errs towards "changed": a record never equals its deep copy, and
  // one whose statistics the cloud has not confirmed equals nothing.
  bool Equals(const PlayerData* other) const;
  int32_t GetHashCode() const;

  static constexpr std::string_view kClassName = "Olvex.Common.PlayerData";
  static void Fields(auto&& field) {
    field("lTimeStampLast", "TSL", &PlayerData::lTimeStampLast);
    field("oTimeStamp", "TS", &PlayerData::oTimeStamp);
    field("email", "email", &PlayerData::email);
    field("name", "name", &PlayerData::name);
    field("playerStats", "ps", &PlayerData::playerStats);
    field("history", "hi", &PlayerData::history);
    field("messaging", "me", &PlayerData::messaging);
  }
};

}  // namespace resonel::inline Olvex::inline Common

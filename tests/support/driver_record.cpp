/*
 * Gives tests the player's record and the settings as JSON.
 */
#include "core/record/json_form.h"
#include "core/state/game_state.h"
#include "platform/settings/settings.h"
#include "support/driver.h"

namespace resonel {

void Driver::RememberRecord() {
  // With no live state the record remembered last stays, and RecordJson still answers from it.
  if (GameState::Instance) record_ = GameState::Instance->PlayerData;
}

platform::Json Driver::RecordJson() {
  RememberRecord();
  return record_ ? ToJson(*record_) : nullptr;
}

const platform::Json& Driver::StoredSettings() { return Service<platform::Settings>().values(); }

}  // namespace resonel

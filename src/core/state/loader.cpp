/*
 * Checks each manager's Instance as the scene starts and instantiates the template of those that
 * are missing.
 */
#include "core/state/loader.h"

#include "analytics/analytics_manager.h"
#include "cloud/cloud_manager.h"
#include "core/state/game_state.h"
#include "engine/scene/engine.h"
#include "screens/navigation/screen_manager.h"
#include "sessions/audio/sound_manager.h"

namespace resonel {

void Loader::OnCreate() {
  // A manager that is already there is kept with its state, so loading another scene with a loader
  // adds no second one.
  if (!GameState::Instance) InstantiateGameStateManager();
  if (!SoundManager::Instance) InstantiateSoundManager();
  if (!AnalyticsManager::Instance) InstantiateAnalyticsManager();
  if (!ScreenManager::Instance) InstantiateScreenManager();
  if (!CloudManager::Instance) InstantiateCloudManager();
}

void Loader::Instantiate(const Template& manager) {
  // The callback gives the copy the loader's world position and no rotation.
  Engine::Current().scenes().Instantiate(manager, nullptr, [this](Object& copy) {
    copy.SetPosition(object().WorldPosition());
    copy.SetRotation(kNoRotation);
  });
}

}  // namespace resonel

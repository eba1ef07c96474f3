/*
 * On its first frame the scene records itself as the current screen, and a routine then waits two
 * seconds without blocking before it asks the screen manager to leave.
 */
#include "screens/welcome/splashscreen_manager.h"

#include "core/state/game_state.h"
#include "screens/navigation/screen_manager.h"

namespace resonel {
namespace {

constexpr double kHoldSeconds = 2;

}  // namespace

void SplashscreenManager::OnFirstFrame() {
  GameState::Instance->EnumScreenType = GlobalEnums::eScreenType::SceneSplashscreen;
  Run(LeaveSoon());
}

Routine SplashscreenManager::LeaveSoon() {
  co_await Seconds{kHoldSeconds};
  ScreenManager::Instance->ExitScene();
}

}  // namespace resonel

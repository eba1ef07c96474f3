#include "screens/welcome/splashscreen_manager.h"

#include <malloc.h>

#include "core/state/game_state.h"
#include "screens/navigation/screen_manager.h"

namespace resonel {
namespace {

constexpr double kHoldSeconds = 2;
// From the end of the splash on, blocks larger than this are mapped on their own and given back when freed.
// Left to itself the allocator raises that bound once such a block is freed, and then keeps megabytes of what
// the software renderer's shader compiler frees, beneath whatever a scene takes next. Until the first frame
// has been shown, the start is quicker without.
constexpr int kMappedFrom = 128 << 10;

}  // namespace

void SplashscreenManager::OnFirstFrame() {
  GameState::Instance->EnumScreenType = GlobalEnums::eScreenType::SceneSplashscreen;
  Run(LeaveSoon());
}

Routine SplashscreenManager::LeaveSoon() {
  co_await Seconds{kHoldSeconds};
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
#endif
  ScreenManager::Instance->ExitScene();
}

}  // namespace resonel

/*
 * Adds a loader to the scene's root and hands it templates, each a name with a function that fills
 * in an object. The managers are not built here: a build function runs only when its template is
 * used.
 */
#include "content/managers.h"

#include "analytics/analytics_manager.h"
#include "cloud/cloud_manager.h"
#include "content/items/items.h"
#include "content/sound/mix.h"
#include "core/state/game_state.h"
#include "core/state/initialize_online_services.h"
#include "core/state/loader.h"
#include "screens/navigation/screen_manager.h"

namespace resonel::content {
namespace {

void BuildGameState(Object& object) {
  GameState& state = object.Add<GameState>();
  state.VirtuesDataList = VirtueItems();
  state.SleepData = SleepItem();
}

void BuildAnalyticsManager(Object& object) {
  [[maybe_unused]] AnalyticsManager& analytics = object.Add<AnalyticsManager>();
#ifdef NDEBUG
  // Release builds, which define NDEBUG, switch the development project off, while other builds
  // keep the component's own value. There the variable goes unused, hence the attribute above.
  analytics.useDevelopmentProject = false;
#endif
}

}  // namespace

void AddManagers(Object& root) {
  Object& object = root.AddChild("Loader");
  Loader& loader = object.Add<Loader>();
  loader.gameStateTemplate = {"GameState", BuildGameState};
  loader.soundManagerTemplate = SoundManagerTemplate();
  loader.analyticsTemplate = {"AnalyticsManager", BuildAnalyticsManager};
  loader.screenManagerTemplate = {"ScreenManager", [](Object& manager) { manager.Add<ScreenManager>(); }};
  loader.cloudManagerTemplate = {"CloudManager", [](Object& manager) { manager.Add<CloudManager>(); }};
  object.Add<InitializeOnlineServices>();
}

}  // namespace resonel::content

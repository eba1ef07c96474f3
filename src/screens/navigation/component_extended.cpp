/*
 * Turns off input on the group that the scene search finds, if there is one, then a routine waits
 * out the delay before calling ExitScene.
 */
#include "screens/navigation/component_extended.h"

#include "engine/scene/engine.h"
#include "engine/ui/group.h"
#include "screens/navigation/screen_manager.h"

namespace resonel {

void ComponentExtended::ButtonExitPressed(float delay) {
  if (auto* group = Engine::Current().scenes().Find<ui::Group>()) group->SetTakesInput(false);
  Run(StartExitScene(delay));
}

Routine ComponentExtended::StartExitScene(float delay) {
  co_await Seconds{delay};
  ScreenManager::Instance->ExitScene();
}

}  // namespace resonel

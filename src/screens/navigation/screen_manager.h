#pragma once

#include <memory>
#include <string>

#include "core/helpers/global_enums.h"
#include "engine/async/event.h"
#include "engine/scene/component.h"

namespace resonel {

struct SceneLoad;

// The one place that changes the scene, and that ends the app in an orderly way.
class ScreenManager : public Component {
 public:
  static inline Ref<ScreenManager> Instance;

  // Raised when the delayed exit begins.
  Event<> OnBeforeExit;

  // Fades over to the scene of this name; `Quit` ends the app at once. Ignored while a switch is under way.
  void ScreenChange(GlobalEnums::eScreenType enumNewScreenType);
  // From a ScreenChange until its scene is there.
  bool Switching() const { return async != nullptr; }
  // The way back: from the home and splash scenes to the welcome scene, and from the others nowhere.
  void ExitScene();

  // Saves, lets the sounds die away, and then quits.
  void OnExit();
  // Quits at once and saves nothing.
  void OnQuitAfterUserDeleteAccount();

 protected:
  RoutineHandle coroutine;  // the delayed exit

 private:
  void OnCreate() override;
  void OnLateFrame() override;

  void ScreenChanged();
  Routine WaitingMethodForStartLevel(std::string sceneName);
  Routine WaitAndExit(float sec);
  void QuitAfterUserDeleteAccount();
  static void QuitApp();

  std::shared_ptr<SceneLoad> async;
};

}  // namespace resonel

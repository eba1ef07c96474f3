#include "content/scenes.h"

namespace resonel::content {

void RegisterScenes(Scenes& scenes) {
  scenes.Register("SceneSplashscreen", [](Object&) {});

  scenes.Register("SceneWelcome", [](Object&) {});

  scenes.Register("SceneHome", [](Object&) {});

  scenes.Register("SceneMeditation", [](Object&) {});
}

}  // namespace resonel::content

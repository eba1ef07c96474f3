/*
 * Maps each scene name to the function that builds it; kFirstScene repeats the first of these
 * strings, so the two must change together.
 */
#include "content/scenes.h"

#include "content/home/home_scene.h"
#include "content/play/play_scene.h"
#include "content/welcome/splash_scene.h"
#include "content/welcome/welcome_scene.h"

namespace resonel::content {

void RegisterScenes(Scenes& scenes) {
  scenes.Register("SceneSplashscreen", BuildSplashScene);
  scenes.Register("SceneWelcome", BuildWelcomeScene);
  scenes.Register("SceneHome", BuildHomeScene);
  scenes.Register("SceneMeditation", BuildPlayScene);
}

}  // namespace resonel::content

/*
 * A scene change stores the new screen type, then a routine loads the scene in the background,
 * fades out and lets it activate. The member async marks the switch as under way from the load
 * until the engine reports a loaded scene. The app ends through QuitApp, directly or after the
 * long fade of the sounds.
 */
#include "screens/navigation/screen_manager.h"

#include "analytics/report_event.h"
#include "core/state/game_state.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "screens/navigation/fading.h"
#include "sessions/audio/sound_manager.h"

namespace resonel {
namespace {

using GlobalEnums::eScreenType;

constexpr float kExitFadeDelay = 4;
constexpr float kExitFadeSeconds = 12;
constexpr float kSilenceBeforeExit = 0.2f;

void LetScreenSleep() { Engine::Current().display().keep_awake = false; }

}  // namespace

void ScreenManager::OnCreate() {
  if (!ClaimInstance(Instance, *this)) return;
  // Clearing async is what ends Switching() and lets the next ScreenChange through.
  Engine::Current().scenes().loaded.Add(*this, [this](const std::string&) { async.reset(); });
}

// Late, so that a dialog may take the key for itself first.
void ScreenManager::OnLateFrame() {
  if (Engine::Current().input().Released(Key::Back)) ExitScene();
}

void ScreenManager::ScreenChange(eScreenType enumNewScreenType) {
  // Checked before the type is stored, so a refused request leaves EnumScreenType as it was.
  if (Switching()) return;
  GameState::Instance->EnumScreenType = enumNewScreenType;
  ScreenChanged();
}

void ScreenManager::ExitScene() {
  const eScreenType screen = GameState::Instance->EnumScreenType;
  if (screen == eScreenType::SceneHome || screen == eScreenType::SceneSplashscreen) {
    ScreenChange(eScreenType::SceneWelcome);
  }
}

void ScreenManager::ScreenChanged() {
  LetScreenSleep();
  const eScreenType screen = GameState::Instance->EnumScreenType;
  if (screen == eScreenType::Quit) return QuitApp();
  // The enumerator's name is the scene's name, so the two must be spelled alike.
  Run(WaitingMethodForStartLevel(EnumName(screen)));
}

Routine ScreenManager::WaitingMethodForStartLevel(std::string sceneName) {
  Scenes& scenes = Engine::Current().scenes();
  // First, so that an unknown name fails before the screen is covered.
  const auto load = async = scenes.Load(sceneName, /*activation_allowed=*/false);
  SoundManager::Instance->MuteSoundsOnSceneExitStart();
  Fading* fading = scenes.Find<Fading>();
  const float fadeSeconds = fading ? fading->StartFade(Fading::kOut) : 0;
  // Without a Fading in the scene the wait is 0 seconds.
  co_await Seconds{fadeSeconds};
  // The new scene is held back until the cover is complete. The local pointer keeps the load alive
  // here whatever happens to async.
  load->activation_allowed = true;
  SoundManager::Instance->MuteSoundsOnSceneExitEnd();
}

void ScreenManager::OnExit() {
  // A second call during the delayed exit changes nothing.
  if (!coroutine.Running()) coroutine = Run(WaitAndExit(kExitFadeSeconds));
}

Routine ScreenManager::WaitAndExit(float sec) {
  GameState::Instance->OnBeforeApplicationQuit();
  OnBeforeExit.Raise();
  SoundManager::Instance->MuteMeditationSoundsSlowly(sec, kExitFadeDelay);
  // 4 + 12 + 0.2 makes 16.2 seconds, so the app quits only after the sounds have had their delay
  // and their whole fade.
  co_await Seconds{kExitFadeDelay + sec + kSilenceBeforeExit};
  QuitApp();
}

void ScreenManager::OnQuitAfterUserDeleteAccount() {
  // Stops a delayed exit that is already running, and leaves the handle empty.
  std::exchange(coroutine, {}).Stop();
  QuitAfterUserDeleteAccount();
}

void ScreenManager::QuitAfterUserDeleteAccount() {
  Log::Info("ScreenManager/QuitsAfterUserDeleteAccount start");
  ReportEvent::ApplicationEvents::SendAppQuit(GameState::Instance->MeditationSecondsOfThisRun());
  Log::Info("GameState/QuitsAfterUserDeleteAccount end");
  QuitApp();
}

void ScreenManager::QuitApp() {
  LetScreenSleep();
  Engine::Current().Quit();
}

}  // namespace resonel

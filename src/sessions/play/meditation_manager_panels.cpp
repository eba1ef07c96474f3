/*
 * Fades the session's panels, the crystal and sleep mode's dark screen in and out. Fades of the
 * main panel share one tween and sleep mode's waits share one coroutine, so a new request replaces
 * the one under way along with its follow-up. In sleep mode, hiding the panel leads to darkening
 * and then to both cameras being switched off; ShowPauseButton switches them back on and lightens
 * the picture. ShowPlayPanelLocal opens the finish panel only if _ePlayButtonState already holds
 * one of the two end states.
 */
#include "analytics/analytics_manager.h"
#include "core/state/player.h"
#include "engine/render/world/camera.h"
#include "engine/render/world/mesh_renderer.h"
#include "engine/ui/group.h"
#include "engine/ui/label.h"
#include "screens/navigation/fading.h"
#include "screens/navigation/screen_manager.h"
#include "sessions/play/meditation_manager.h"

namespace resonel {
namespace {

using State = MeditationManager::EnumPlayButtonState;

constexpr float kPaleCrystal = 0.13f, kCrystalBehindWaysToUse = 0.14f;

constexpr float kDarkScreenDelay = 4.5f;
constexpr float kDarkenSeconds = 3, kLightenSeconds = 2;

// Alpha drops to zero before activation, so the panel cannot flash up at its old opacity.
void Reveal(ui::Group& panel) {
  panel.SetAlpha(0);
  panel.object().SetActive(true);
}

// It need not be waited for: it takes input at once.
void FadeIn(ui::Group& panel, float seconds) {
  panel.Appear(seconds);
  panel.SetTakesInput(true);
}

}  // namespace

// ---- The main panel and the finish panel

void MeditationManager::ShowPlayPanelLocal(bool showMessage, bool showPauseButtonBefore) {
  SetGemPale();
  if (!showMessage) {
    panelFinish->object().SetActive(false);
    ShowMainPanels(fadeDuration, showPauseButtonBefore);
  } else if (_ePlayButtonState == State::End || _ePlayButtonState == State::EndBecauseCanceled) {
    ShowFinishPanel();
  }
}

void MeditationManager::ShowFinishPanel() {
  ShowSettings(false);
  panelBottom->SetActive(false);
  FadeIn(*panelFinish, fadeDuration);
  player::AddClosingStep(eOnboardingState::SceneFinishShow);
  AnalyticsManager::Instance->UpdateUserOnboardingStatus();
}

void MeditationManager::ShowMainPanels(float fadeDuration, bool showPauseButtonFirst) {
  ShowSettings(true);
  panelBottom->SetActive(true);
  Reveal(*panelQuitContinue);
  panelBottomCanvasGroup->SetAlpha(1);
  panelBottomCanvasGroup->SetIgnoresParents(false);
  // The bottom bar takes no input until the fade ends, so a tap during the fade does not reach the
  // button that has just entered its Continue state.
  if (showPauseButtonFirst) {
    panelBottomCanvasGroup->SetTakesInput(false);
    Enter(State::Continue);
  }
  FadeMainPanel(1, fadeDuration, [this] {
    panelQuitContinue->SetTakesInput(true);
    panelBottomCanvasGroup->SetTakesInput(true);
  });
}

void MeditationManager::HideMainPanels(float fadeDuration, bool sleep, bool /*showPlayButtonProlonged*/,
                                       std::function<void()> callback) {
  FadeCrystal(1, fadeDuration);
  panelQuitContinue->SetTakesInput(false);
  panelTimeCenter->FadeTo(0, fadeDuration);
  // The panel goes inactive only once it is invisible, and the callback waits for that too; if
  // another main panel fade starts first, neither happens.
  FadeMainPanel(0, fadeDuration, [this, callback = std::move(callback)] {
    panelQuitContinue->object().SetActive(false);
    if (callback) callback();
  });
  // The delay runs from this call, not from the end of the fade: darkening starts after 4.5
  // seconds and the cameras go off 3 seconds later, at 7.5.
  if (sleep && GameState::Instance->SleepMode) RestartDarkMode(/*cameraOn=*/false, kDarkScreenDelay);
}

// A newer fade cancels the older one and what was to follow it. Otherwise a pause just after Continue would
// have its panel taken away again.
void MeditationManager::FadeMainPanel(float alpha, float seconds, std::function<void()> then) {
  main_panel_fade_.Stop();
  main_panel_fade_ = panelQuitContinue->FadeTo(alpha, seconds).Then(*this, std::move(then));
}

void MeditationManager::ShowSettings(bool shown) {
  for (const auto& panel : {panelTimeSetup, panelTitle, panelTop}) panel->SetActive(shown);
}

void MeditationManager::ShowLongPause() {
  panelTime->SetActive(false);
  FadeIn(*panelTimeCenter, fadeDurationFast);
  panelTimeCenter->object().GetBelow<ui::Label>()->SetText(textTimer->text());
}

// ---- The crystal and the advice

void MeditationManager::FadeCrystal(float alpha, float seconds) {
  Tween::To(*meshRendererCrystal, &render::MeshRenderer::alpha, &render::MeshRenderer::SetAlpha, alpha,
            seconds);
}

float MeditationManager::SetGemPale() {
  FadeCrystal(kPaleCrystal, fadeDuration);
  return fadeDuration;
}

void MeditationManager::ShowWaysToUsePanel() {
  FadeCrystal(kCrystalBehindWaysToUse, fadeDuration);
  FadeIn(*panelWaysToUse, fadeDuration);
}

void MeditationManager::HideWaysToUsePanel() { panelWaysToUse->Vanish(fadeDuration); }

void MeditationManager::ShowForBestExperiencePanel() {
  SetGemPale();
  FadeIn(*panelBestAudioExperience, fadeDuration);
}

// The crystal stays pale after this; HideMainPanels is what fades it back to 1.
float MeditationManager::HideForBestExperiencePanel() {
  panelBestAudioExperience->Vanish(fadeDuration);
  return fadeDuration;
}

// ---- Sleep mode's dark screen

void MeditationManager::RestartDarkMode(bool cameraOn, float delay) {
  // Without this stop, an earlier wait could still switch the cameras off after the screen has
  // been lit again.
  dark_mode_.Stop();
  dark_mode_ = Run(DarkModeWaiting(cameraOn, delay));
}

Routine MeditationManager::DarkModeWaiting(bool cameraOn, float delay) {
  co_await Seconds{delay};
  if (cameraOn) {
    // The cameras must run before the cover lifts, or there would be no new picture beneath it.
    SwitchCameras(true);
    _camera->object().Get<Fading>()->StartFade(Fading::kIn, kLightenSeconds);
    co_return;
  }
  Darken();
  co_await Seconds{kDarkenSeconds};
  // The invisible button is there to catch a tap on the dark screen; the cameras go off last, once
  // the cover is complete.
  _buttonPause->SetActive(true);
  SwitchCameras(false);
}

void MeditationManager::Darken() {
  Fading& cover = *_camera->object().Get<Fading>();
  cover.fadeTexture = darkScreen;
  cover.StartFade(Fading::kOut, kDarkenSeconds);
}

void MeditationManager::SwitchCameras(bool on) {
  for (const auto& camera : {_camera, _cameraUI}) {
    camera->RenderOnce();
    camera->SetEnabled(on);
  }
}

void MeditationManager::EndInTheDark() {
  // A pending wait must not switch the cameras during the exit.
  dark_mode_.Stop();
  Darken();  // the end may come just while a tap has lit the screen
  ScreenManager::Instance->OnExit();
}

void MeditationManager::ShowPauseButton() {
  RestartDarkMode(/*cameraOn=*/true, /*delay=*/0);
  ShowSettings(false);
  panelFinish->object().SetActive(false);
  panelBottom->SetActive(true);
  Reveal(*panelQuitContinue);
  FadeMainPanel(1, fadeDuration, [this] { panelQuitContinue->SetTakesInput(true); });
}

Routine MeditationManager::HidePauseButtonWaiting(float delay) {
  co_await Seconds{delay};
  HidePauseButton();
}

void MeditationManager::HidePauseButton() {
  const bool sleep_mode = GameState::Instance->SleepMode;
  panelQuitContinue->object().SetActive(true);
  panelQuitContinue->SetTakesInput(false);
  // With the default fades and sleep mode off, _buttonPause is back after 0.25 seconds; in sleep
  // mode DarkModeWaiting restores it, after 0.5 seconds of fading and 3 of darkening.
  FadeMainPanel(0, sleep_mode ? fadeDuration : fadeDurationFast, [this, sleep_mode] {
    panelQuitContinue->object().SetActive(false);
    sleep_mode ? RestartDarkMode(/*cameraOn=*/false, /*delay=*/0) : _buttonPause->SetActive(true);
  });
}

}  // namespace resonel

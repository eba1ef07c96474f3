#pragma once

#include <functional>
#include <string>

#include "core/state/run_values.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace resonel {

namespace render {
class Camera;
class MeshRenderer;
}  // namespace render
namespace ui {
class Button;
class Group;
class Label;
}  // namespace ui
class TiltManager;

inline namespace Olvex {
inline namespace Common {

// The panel through which a session is run: its length, the one button that plays, pauses, continues and
// replays, the finish panel, and the sleep mode's dark screen.
class MeditationManager final : public Component {
 public:
  enum class EnumPlayButtonState { Play, Replay, Continue, Pause, End, Back, EndBecauseCanceled };

  static constexpr float kShortestLength = RunValues::kShortestMeditation;
  static constexpr float kLongestLength = RunValues::kLongestMeditation;

  // ---- Set by the scene

  Ref<render::MeshRenderer> meshRendererCrystal;
  Ref<Object> panelBottom;
  Ref<ui::Group> panelFinish;
  Ref<ui::Group> panelQuitContinue;  // around the title, the settings and both bars
  Ref<Object> panelTime;
  Ref<ui::Group> panelTimeCenter;  // with a label in it, for the time in a long pause
  Ref<ui::Group> panelBottomCanvasGroup;
  Ref<ui::Group> panelBestAudioExperience, panelWaysToUse;
  Ref<Object> panelTitle, panelTimeSetup, panelTop;
  Ref<ui::Label> textMessage;  // shown after the meditation
  Ref<ui::Label> textMinutesSession, textTimer;
  float fadeDuration = 0.5f, fadeDurationFast = 0.25f;
  Ref<Object> imagePlay, imagePause, imageReplay;
  Ref<ui::Button> _buttonPlay;
  Ref<Object> _buttonPause;  // invisible, over the whole of a running session
  Ref<ui::Button> _buttonBack, _buttonClose, _buttonCloseFinish, _buttonBackFinish;
  Ref<TiltManager> _tiltManager;           // found in the scene when not set
  Ref<render::Camera> _camera, _cameraUI;  // the first carries the Fading
  render::Sprite darkScreen;               // what that Fading covers the screen with in sleep mode

  float sessionTime = 0;  // the set length in seconds; the stored one unless the scene names another

  float fadeDurationMiddle() const { return (fadeDuration + fadeDurationFast) / 2; }

  // ---- For the scene's controls

  // A tap moves the length by a minute; holding repeats, in growing steps.
  void ButtonIncreaseTimeStart() { increase = 1; }
  void ButtonIncreaseTimeStop() { ReleaseLengthButton(1); }
  void ButtonDecreaseTimeStart() { increase = -1; }
  void ButtonDecreaseTimeStop() { ReleaseLengthButton(-1); }
  // A tap anywhere on the running session: it pauses, or in sleep mode lights the pause button.
  void ButtonPrePause();
  void ButtonLockedSleepMode();
  void SceneClose(bool colsedByBackButton);

  // ---- Showing and hiding. Those that return a number give the seconds of their fade.

  void StartSessionPanels();
  // With the message the session has ended; without, it is paused.
  void ShowPlayPanel(bool showMessage, bool showPauseButtonBefore);
  void ShowMainPanels(float fadeDuration, bool showPauseButtonFirst);
  // With `sleep`, the dark screen follows if sleep mode is on.
  void HideMainPanels(float fadeDuration, bool sleep, bool showPlayButtonProlonged,
                      std::function<void()> callback);
  void ShowWaysToUsePanel();
  void HideWaysToUsePanel();
  void ShowForBestExperiencePanel();
  float HideForBestExperiencePanel();
  float SetGemPale();

  // Gives a user without any account an anonymous one, so that the session reaches the cloud.
  void HandleAnonymousOption(bool probablyOffline);

 private:
  static constexpr float counterDelay = 0.25f;  // before a held button repeats

  using Handler = void (MeditationManager::*)();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void InitializeMenuObjectsLocal();

  // The buttons and their states
  void Enter(EnumPlayButtonState state);
  void SetButtonsLook();
  void ClearButtons();
  void OfferPlayButton(Object& image, Handler handler);
  void Offer(ui::Button& button, Handler handler);
  void SetPausedLook();
  void SetEndLook();
  void ButtonPlay();
  void ButtonReplay();
  void ButtonContinue();
  void ButtonPause();
  void ButtonBack() { SceneClose(/*colsedByBackButton=*/true); }
  void ButtonShowFinishCanceledsession();
  void OnBackButtonOnFinish();
  void OnBackButtonOnFinishCanceledSession();
  void HidePanelsForSession();
  void FinishCanceledSession();
  void ChooseFinishMessage();
  void LeaveFinishPanel();

  // The panels
  void ShowPlayPanelLocal(bool showMessage, bool showPauseButtonBefore);
  void ShowFinishPanel();
  void ShowLongPause();
  void ShowSettings(bool shown);
  void FadeCrystal(float alpha, float seconds);
  void FadeMainPanel(float alpha, float seconds, std::function<void()> then);

  // The dark screen
  void RestartDarkMode(bool cameraOn, float delay);
  Routine DarkModeWaiting(bool cameraOn, float delay);
  void Darken();
  void SwitchCameras(bool on);
  void EndInTheDark();
  void ShowPauseButton();
  Routine HidePauseButtonWaiting(float delay);
  void HidePauseButton();

  // The length
  void RepeatLengthStep();
  void ReleaseLengthButton(int direction);
  void SetLength(float seconds);
  void ResetMenuObjectsAfterDurationChange();

  int increase = 0;         // 1 while + is held, -1 while - is
  int minutesToUpdate = 0;  // the step that the present hold has grown to
  float timerTimeIncreaseDecrease = counterDelay;
  float timerTimeToChangeSessionValue = 0;
  RoutineHandle hide_pause_button_, dark_mode_;
  Tween main_panel_fade_;
  EnumPlayButtonState _ePlayButtonState = EnumPlayButtonState::Play;
  bool _signupAnonymousProcessing = false;
};

}  // namespace Common
}  // namespace Olvex
}  // namespace resonel

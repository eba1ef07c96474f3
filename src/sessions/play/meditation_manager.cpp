/*
 * Runs the controls of a sound session as a state machine: Enter stores a state, and
 * SetButtonsLook rebuilds the visible buttons and their click handlers for it. Play, replay and
 * continue set the tilt manager going at once, but the state turns to Pause only when the main
 * panels have faded out. A pause or the session's end brings panels back, through
 * ShowPlayPanelLocal or, in sleep mode, EndInTheDark. SceneClose saves what is unsaved and leads
 * to the home scene.
 */
#include "sessions/play/meditation_manager.h"

#include "analytics/analytics_manager.h"
#include "analytics/report_event.h"
#include "cloud/cloud_manager.h"
#include "core/helpers/network.h"
#include "core/state/player.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/label.h"
#include "screens/navigation/screen_manager.h"
#include "sessions/audio/sound_manager.h"
#include "sessions/home/home_manager.h"
#include "sessions/play/tilt_manager.h"

namespace resonel {
namespace {

using namespace player;
using State = MeditationManager::EnumPlayButtonState;

// The fades of the meditation sounds, in seconds.
constexpr float kPauseFade = 6, kContinueFade = 4, kReplayFade = 3;
constexpr float kEndFade = 9, kEndFadeDelay = 4;

constexpr float kPauseButtonLitSeconds = 2.5f;

bool IsRegularUser() { return Stats().IsOnboardingFinished() && Stats().IsSigned(); }

}  // namespace

void MeditationManager::OnCreate() {
  Engine& engine = Engine::Current();
  // The search includes inactive objects, since the tilt manager may be switched off at this
  // point.
  if (!_tiltManager) _tiltManager = engine.scenes().Find<TiltManager>(Inactive::Include);
  engine.display().full_screen = true;
}

void MeditationManager::OnFirstFrame() {
  _buttonPause->SetActive(false);
  // A length that was set beforehand is kept if it is long enough; otherwise the user's timer is
  // used, clamped to the permitted range.
  if (sessionTime < kShortestLength) {
    sessionTime = std::clamp<float>(GameState::Instance->MeditationTimer, kShortestLength, kLongestLength);
  }
  InitializeMenuObjectsLocal();
  panelQuitContinue->SetTakesInput(false);
  for (ui::Group* panel : {panelQuitContinue.get(), panelFinish.get()}) {
    panel->SetAlpha(0);
    panel->object().SetActive(false);
  }
}

void MeditationManager::InitializeMenuObjectsLocal() {
  Enter(State::Play);
  ResetMenuObjectsAfterDurationChange();
}

// ---- What the buttons show and do in each state

void MeditationManager::Enter(EnumPlayButtonState state) {
  // Stored first, because SetButtonsLook reads it.
  _ePlayButtonState = state;
  SetButtonsLook();
}

void MeditationManager::SetButtonsLook() {
  // Each look starts from a blank slate. Without this, a button would keep the handler of the
  // previous state and one click would run both.
  ClearButtons();
  switch (_ePlayButtonState) {
    case State::Play:
      OfferPlayButton(*imagePlay, &MeditationManager::ButtonPlay);
      return Offer(*_buttonBack, &MeditationManager::ButtonBack);
    case State::Replay:
      OfferPlayButton(*imagePlay, &MeditationManager::ButtonReplay);
      return Offer(*_buttonBack, &MeditationManager::ButtonBack);
    case State::Back:
      OfferPlayButton(*imagePlay, &MeditationManager::ButtonContinue);
      return Offer(*_buttonBack, &MeditationManager::ButtonBack);
    case State::Pause:
      return OfferPlayButton(*imagePause, &MeditationManager::ButtonPause);
    case State::Continue:
      return SetPausedLook();
    case State::End:
    case State::EndBecauseCanceled:
      return SetEndLook();
  }
}

void MeditationManager::ClearButtons() {
  for (const auto& image : {imagePlay, imagePause, imageReplay}) image->SetActive(false);
  // The finish panel's close button is not in this list, as its click is not hooked up in Offer
  // either; it is only shown and hidden.
  for (const auto& button : {_buttonClose, _buttonPlay, _buttonBack, _buttonBackFinish}) {
    button->clicked.Remove(*this);
  }
  for (const auto& button : {_buttonCloseFinish, _buttonBackFinish, _buttonBack, _buttonClose}) {
    button->object().SetActive(false);
  }
  // The play button is the one that most states share, so it is on by default and SetEndLook hides
  // it again.
  _buttonPlay->object().SetActive(true);
}

void MeditationManager::OfferPlayButton(Object& image, Handler handler) {
  image.SetActive(true);
  Offer(*_buttonPlay, handler);
}

void MeditationManager::Offer(ui::Button& button, Handler handler) {
  button.object().SetActive(true);
  button.SetEnabled(true);
  button.SetInteractable(true);
  button.clicked.Add(*this, handler);
}

void MeditationManager::SetPausedLook() {
  OfferPlayButton(*imagePlay, &MeditationManager::ButtonContinue);
  const bool long_session = _tiltManager->meditationTimer >= TiltManager::kShortestSession;
  // After a session too short to count, or for a regular user, the back button leaves directly.
  if (!long_session || IsRegularUser()) {
    Offer(*_buttonBack, &MeditationManager::ButtonBack);
  } else {
    // A newcomer's way out of a real session leads over the finish panel, which completes the onboarding.
    if (!Stats().IsSigned()) HandleAnonymousOption(Offline());
    // Shown but grey, and without a handler, since ClearButtons has removed it.
    _buttonBack->object().SetActive(true);
    _buttonBack->SetInteractable(false);
    for (ui::Button* button : panelTimeSetup->GetAllBelow<ui::Button>()) button->SetInteractable(false);
  }
  if (!long_session) return;
  Offer(*_buttonClose, &MeditationManager::ButtonShowFinishCanceledsession);
  ShowLongPause();
}

void MeditationManager::SetEndLook() {
  _buttonPlay->object().SetActive(false);
  _buttonCloseFinish->object().SetActive(true);
  // A canceled session returns before the sign-in and the fade below. A newcomer gets no back
  // button either, which leaves only the close button.
  if (_ePlayButtonState == State::EndBecauseCanceled) {
    if (!Stats().IsOnboardingFinished()) return;
    return Offer(*_buttonBackFinish, &MeditationManager::OnBackButtonOnFinishCanceledSession);
  }
  if (IsRegularUser()) {
    Offer(*_buttonBackFinish, &MeditationManager::OnBackButtonOnFinish);
  } else {
    HandleAnonymousOption(Offline());
  }
  SoundManager::Instance->MuteMeditationSoundsSlowly(kEndFade, kEndFadeDelay);
}

// ---- Playing and pausing

void MeditationManager::ButtonPlay() {
  Engine::Current().display().keep_awake = true;
  // Handed over before Play, so that the session starts with its full length.
  _tiltManager->counterDownTime = sessionTime;
  _tiltManager->Play(true);
  HidePanelsForSession();
  AddStep(eOnboardingState::PlayStart);
}

void MeditationManager::ButtonReplay() {
  // First, so that only what was left of the last session fades out, and not the new start bell.
  SoundManager::Instance->UnMuteAllSoundsButQuitMeditationFirst(kReplayFade);
  _tiltManager->counterDownTime = sessionTime;
  _tiltManager->Play(false);
  HidePanelsForSession();
  AddStep(eOnboardingState::PlayReplay);
}

void MeditationManager::ButtonContinue() {
  _tiltManager->Continue();
  panelTime->SetActive(true);
  HidePanelsForSession();
  SoundManager::Instance->UnMuteAllSounds(kContinueFade);
}

void MeditationManager::HidePanelsForSession() {
  // The state, and with it the click handler, changes only after the fade. Until then a second
  // press would start the session again; Enter enables the button once more through Offer.
  _buttonPlay->SetEnabled(false);
  HideMainPanels(fadeDuration, /*sleep=*/true, /*showPlayButtonProlonged=*/false, [this] {
    Enter(State::Pause);
    _buttonPause->SetActive(true);
  });
}

void MeditationManager::ButtonPause() {
  // Either routine could still change the controls or the darkness after the pause panel has come
  // up.
  hide_pause_button_.Stop();
  dark_mode_.Stop();
  _tiltManager->PauseClicked = true;
  ShowPlayPanelLocal(/*showMessage=*/false, /*showPauseButtonBefore=*/true);
  SoundManager::Instance->MuteMeditationSoundsSlowly(kPauseFade, /*delay=*/0);
}

// In sleep mode this press doesn't pause. It lights the real pause button for 2.5 seconds, and
// only a press on that one calls ButtonPause.
void MeditationManager::ButtonPrePause() {
  _buttonPause->SetActive(false);
  if (!GameState::Instance->SleepMode) return ButtonPause();
  SetButtonsLook();
  // The earlier wait must go first: after presses at 0 and 2 seconds the button would otherwise
  // vanish at 2.5 instead of 4.5.
  hide_pause_button_.Stop();
  ShowPauseButton();
  hide_pause_button_ = Run(HidePauseButtonWaiting(kPauseButtonLitSeconds));
}

void MeditationManager::ButtonLockedSleepMode() { AddStep(eOnboardingState::ScenePlaySleepModeClick); }

void MeditationManager::StartSessionPanels() {
  _buttonPause->SetActive(false);
  Enter(State::Play);
  panelFinish->object().SetActive(false);
  ShowMainPanels(fadeDuration, /*showPauseButtonFirst=*/false);
}

// Without a message this is a pause, and with one it is the end of the session, which in sleep
// mode takes its own path and skips the finish panel set up below.
void MeditationManager::ShowPlayPanel(bool showMessage, bool showPauseButtonBefore) {
  _buttonPause->SetActive(false);
  // Whatever was about to happen to a running session's controls is overtaken.
  hide_pause_button_.Stop();
  main_panel_fade_.Stop();

  const bool sleep_mode = GameState::Instance->SleepMode;
  if (!showMessage) {
    if (sleep_mode) RestartDarkMode(/*cameraOn=*/true, /*delay=*/0);
    return ShowPlayPanelLocal(/*showMessage=*/false, showPauseButtonBefore);
  }
  panelQuitContinue->SetTakesInput(false);
  panelQuitContinue->object().SetActive(false);
  if (sleep_mode) return EndInTheDark();
  ChooseFinishMessage();
  Enter(State::End);
  ShowPlayPanelLocal(/*showMessage=*/true, /*showPauseButtonBefore=*/false);
}

// ---- Finishing

void MeditationManager::ChooseFinishMessage() {
  // Newcomers get a fixed text, and the message list is neither drawn from nor saved.
  if (!Stats().IsOnboardingFinished()) {
    return textMessage->SetText(
        "Do you feel before-after effect!?\nIt's just a beginning of a wonderful journey.");
  }
  GameState& state = *GameState::Instance;
  textMessage->SetText(state.GetRandomMessage());
  CloudManager::Instance->SaveMessagesLocalSerialized(state.MessageList);
}

void MeditationManager::ButtonShowFinishCanceledsession() {
  // The finish panel is prepared in the callback, so it comes up only once the main panels are
  // gone.
  HideMainPanels(fadeDuration, /*sleep=*/false, /*showPlayButtonProlonged=*/false,
                 [this] { FinishCanceledSession(); });
}

void MeditationManager::FinishCanceledSession() {
  ChooseFinishMessage();
  if (!Stats().IsOnboardingFinished()) {
    const double meditated = _tiltManager->meditationTimer;
    // A replay is logged however short it was, while a first session needs at least
    // kShortestSession; a shorter one leaves no step.
    if (_tiltManager->sessionsPlayedCounter > 0) {
      AddTimedStep(eOnboardingState::PlayReplayCancel, meditated);
    } else if (meditated >= TiltManager::kShortestSession) {
      AddTimedStep(eOnboardingState::PlayPrematureFinish, meditated);
    }
    // Comes after the step is logged and before Enter, whose look asks again whether the
    // onboarding is finished. The message above was chosen by the status before this update.
    AnalyticsManager::Instance->UpdateUserOnboardingStatus();
  }
  Enter(State::EndBecauseCanceled);
  ShowPlayPanelLocal(/*showMessage=*/true, /*showPauseButtonBefore=*/false);
}

void MeditationManager::OnBackButtonOnFinish() {
  // In this state the play button starts a new session through ButtonReplay.
  Enter(State::Replay);
  LeaveFinishPanel();
}

// The count-down starts again from the full length, while the session's own time goes on.
void MeditationManager::OnBackButtonOnFinishCanceledSession() {
  // Unlike Replay, this state ties the play button to ButtonContinue, so the tilt manager goes on
  // with the same session.
  Enter(State::Back);
  panelTime->SetActive(true);
  panelTimeCenter->object().SetActive(false);
  LeaveFinishPanel();
}

void MeditationManager::LeaveFinishPanel() {
  ResetMenuObjectsAfterDurationChange();
  _buttonPause->SetActive(false);
  panelFinish->object().SetActive(false);
  ShowMainPanels(fadeDuration, /*showPauseButtonFirst=*/false);
}

void MeditationManager::SceneClose(bool colsedByBackButton) {
  // Greyed out at once, so that leaving can't be set off twice while the scene changes.
  for (const auto& button : {_buttonBack, _buttonClose, _buttonBackFinish, _buttonCloseFinish}) {
    button->SetInteractable(false);
  }
  TiltManager& session = *_tiltManager;
  // A session that is in the history already is neither saved again nor reported as canceled.
  if (!session.historySaved) {
    session.SaveSessionInHistory(/*isAppInBackground=*/false, /*cancelMeditationMinLimit=*/false);
    session.SendAnalyticsCancelSoundSession();
  }
  session.Close();
  if (colsedByBackButton) {
    // Leaving before any time has been meditated logs the click on back, but no cancellation.
    if (session.meditationTimer > 0) AddTimedStep(eOnboardingState::PlayCancel, session.meditationTimer);
    AddStep(eOnboardingState::ScenePlayBackClicked);
  } else {
    AddClosingStep(eOnboardingState::SceneFinishCloseClicked);
    AnalyticsManager::Instance->UpdateUserOnboardingStatus();
    // Must be set before the home scene starts, which reads it to choose its first page. The back
    // button leaves it alone, so the user returns to the page the session came from.
    GameState::Instance->SceneHomeScrollIndex = HomeManager::kAffirmationPage;
  }
  ScreenManager::Instance->ScreenChange(GlobalEnums::eScreenType::SceneHome);
}

void MeditationManager::HandleAnonymousOption(bool probablyOffline) {
  // The flag lets one sign-in run at a time, as the looks that call this can be set several times
  // during a session.
  if (Stats().IsSigned() || _signupAnonymousProcessing || probablyOffline) return;
  Log::Info("Anonymous SignIn will be performed");
  _signupAnonymousProcessing = true;
  ReportEvent::EngagementEvents::SendSignUpStartEvent(eUserSigningType::Anonymous);
  // Hooked up before the request goes out, so that even an immediate answer is heard. The flag is
  // cleared whatever the result, so a failed attempt can be repeated by a later look.
  CloudManager::Instance->OnSignInComplete.Add(*this, [this](bool /*result*/, bool /*issues*/) {
    CloudManager::Instance->OnSignInComplete.Remove(*this);
    _signupAnonymousProcessing = false;
  });
  CloudManager::Instance->SignInAnonymous();
}

}  // namespace resonel

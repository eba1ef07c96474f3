/*
 * Runs a session from the intro to its end. OnFirstFrame reads the chosen session type and starts
 * Intro; Play and Continue then clear gameStoped, which lets OnFrame count time and call Tick
 * about once a second, until the count-down falls below zero and EndSession stores and resets.
 * gameStoped holds the clock, while gamePaused marks a stopped session that can still go on.
 * counterDownTime has to be set before Play, as nothing here gives it a starting length. Trips to
 * the background store a part early, and meditationSaved keeps those seconds from being stored
 * twice.
 */
#include "sessions/play/tilt_manager.h"

#include "analytics/analytics_manager.h"
#include "analytics/report_event.h"
#include "cloud/cloud_manager.h"
#include "core/helpers/global_methodes.h"
#include "core/helpers/global_properties.h"
#include "core/state/player.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "sessions/audio/sound_manager.h"
#include "sessions/play/meditation_manager.h"
#include "sessions/play/spawner.h"

namespace resonel {
namespace {

using GlobalEnums::eSoundSessionType;
using namespace player;
using namespace ReportEvent::UserEvents;

constexpr float kWaitBeforeNudge = 0.2f, kWaitAfterNudge = 0.5f;
constexpr Vec3 kNudge{-0.05f, 0, 0};
constexpr float kStartBellSeconds = 1;
// The last gems land, and begin to fade, before the end bell.
constexpr double kQuietEnding = 7;
// A trip to the background stores the session only when there is at least this much new to store.
constexpr double kShortestBackgroundSave = 10;

}  // namespace

void TiltManager::OnCreate() {
  audioSourceHuman = SoundManager::Instance->audioSourceHuman;
  audioSourceBowlsStrong = SoundManager::Instance->audioSourceSFXStrong;
}

// The controls are filled at once from the present state, and again when the CloudManager raises
// its event, which may come later.
void TiltManager::OnEnable() {
  InitializeUI();
  CloudManager::Instance->OnInitializeCloud.Add(*this, &TiltManager::OnInitialize);
}

void TiltManager::OnDisable() {
  if (CloudManager::Instance) CloudManager::Instance->OnInitializeCloud.Remove(*this);
}

void TiltManager::OnFirstFrame() {
  GameState& state = *GameState::Instance;
  state.EnumScreenType = GlobalEnums::eScreenType::SceneMeditation;
  _setup = CalculateSetup();
  const auto type = static_cast<eSoundSessionType>(state.SceneHomeScrollIndex);
  // An index outside this range leaves the type at sleep, its default.
  if (type >= eSoundSessionType::sleep && type <= eSoundSessionType::nature) _eSoundSessionType = type;
  gameStoped = true;
  gamePaused = false;
  Log::Info("gamePaused = [{}]", Spelled(gamePaused));

  // Has to be found before Intro runs, because NudgeBowl pushes this body.
  rigidbody = object().GetBelow<physics::RigidBody>();
  rigidbody->collided.Add(*this, [this](const physics::Collision& collision) { OnHit(collision.other); });

  Run(Intro([this](bool) {
    _meditationManager->StartSessionPanels();
    AddStep(eOnboardingState::ScenePlay);
  }));
}

// Describes the session for the reports. Chakras are numbered from 1, so {1, 0, 1} gives "1" and
// "3". With no chakra chosen the list is empty, which differs from the nullopt of an unhandled
// index.
TiltManager::SoundSetting TiltManager::CalculateSetup() {
  const GameState& state = *GameState::Instance;
  std::vector<std::string> setup;
  switch (static_cast<eSoundSessionType>(state.SceneHomeScrollIndex)) {
    case eSoundSessionType::sleep:
      setup.push_back(GetEnumDescription(eSoundSessionType::sleep));
      return setup;
    case eSoundSessionType::virtue:
      setup.push_back(GetEnumDescription(static_cast<GlobalEnums::eVirtues>(state.SelectedVirtueIndex())));
      return setup;
    case eSoundSessionType::chakra:
      for (size_t i = 0; i < state.Chakras.size(); ++i) {
        if (state.Chakras[i] == 1) setup.push_back(std::to_string(i + 1));
      }
      return setup;
    default:
      Log::Error("TiltManager/CalculateSetup BAD SceneHomeScrollIndex value [{}]. FIX IMEDIATE!!!",
                 state.SceneHomeScrollIndex);
      return std::nullopt;
  }
}

// ---- The intro

Routine TiltManager::Intro(Completion completion) {
  // On this path the completion waits for the continue button, not for a delay. The flag that
  // ShowWaysToUse sets makes later visits take the timed path, even if onboarding is still
  // unfinished.
  if (!Stats().IsOnboardingFinished() && !GameState::Instance->IsUsePhonesShown) {
    ShowWaysToUse(std::move(completion));
    co_return;
  }
  co_await Seconds{kWaitBeforeNudge};
  NudgeBowl();
  co_await Seconds{kWaitAfterNudge};
  const float fade = _meditationManager->SetGemPale();
  // SetGemPale gives the length of its fade, and the session panels wait until it is over.
  co_await Seconds{fade};
  completion(true);
}

void TiltManager::ShowWaysToUse(Completion completion) {
  GameState::Instance->IsUsePhonesShown = true;
  _meditationManager->ShowWaysToUsePanel();
  _buttonContinue->clicked.Add(*this, [this, completion = std::move(completion)] {
    _meditationManager->HideWaysToUsePanel();
    SoundManager::Instance->PlayAudioButtonBell();
    NudgeBowl();
    _meditationManager->SetGemPale();
    completion(true);
  });
}

// With the default coefficient of 8 the impulse is -0.05 * 8 = -0.4 along x.
void TiltManager::NudgeBowl() { rigidbody->AddImpulse(kNudge * forceKoeficient); }

// ---- Starting and continuing

void TiltManager::Play(bool play) { Run(play ? HandlePlay() : HandleReplay()); }

// While the bell rings gameStoped is still true, so OnFrame counts nothing. The report follows
// StartRunning with no wait between, so counterDownTime still holds the full length.
Routine TiltManager::HandlePlay() {
  SoundManager::Instance->PlaySFXWeakOnSeparateAudioSource(audioStartBell);
  co_await Seconds{kStartBellSeconds};
  StartRunning();
  Log::Info("gamePaused = [{}]", Spelled(gamePaused));
  spawner->LogValues();
  SendAnalyticsStartSoundSession();
}

Routine TiltManager::HandleReplay() {
  // The end of the last session set this. Left true, it would make GoToBackground refuse to store
  // any part of the replay.
  historySaved = false;
  SoundManager::Instance->PlaySFXWeakOnSeparateAudioSource(audioStartBell);
  co_await Seconds{kStartBellSeconds};
  StartRunning();
  Log::Info("gamePaused = [{}]", Spelled(gamePaused));
  spawner->ResetCounters();
  const GameState& state = *GameState::Instance;
  SendReplaySoundSessionEvent(state.WooshSoundOn, state.SleepMode, WholeSeconds(counterDownTime),
                              _eSoundSessionType, _setup, GlobalProperties::RealtimeSinceAppStartInt());
}

// Unlike Play it rings no bell and leaves both clocks as they were, so the session goes on from
// where it was paused.
void TiltManager::Continue() {
  StartRunning();
  Log::Info("gamePaused: [{}]", Spelled(gamePaused));
  AddStep(eOnboardingState::PlayContinue);
  const GameState& state = *GameState::Instance;
  SendUnpauseSoundSessionEvent(state.WooshSoundOn, state.SleepMode,
                               WholeSeconds(_meditationManager->sessionTime), _eSoundSessionType, _setup,
                               WholeSeconds(meditationTimer), WholeSeconds(counterDownTime));
}

void TiltManager::StartRunning() {
  gameStoped = false;
  gamePaused = false;
  SetSpawning(true);
}

// The opening wait is set again in both directions, so gems also hold back for a while after a
// pause.
void TiltManager::SetSpawning(bool on) {
  spawner->Activated = on;
  spawner->ResetStartTimer(Spawner::kOpeningWait);
}

// ---- The clock

void TiltManager::OnFrame() {
  // Stands before the return so that the sticky chakra also runs out while no session is running.
  AgeStickyChakra();
  if (gameStoped) return;
  // Leaves before the clocks move, so the frame that pauses adds no time.
  if (PauseClicked || Engine::Current().input().Released(Key::Back)) return PauseSession();

  meditationTimer += Time::Step();
  counterDownTime -= Time::Step();
  timerCheckMeditation += Time::Step();
  // Sixty steps add up to a hair less than a second, which would cost the total one second in sixty.
  if (timerCheckMeditation < timerCheckMeditationRate - Time::kTolerance) return;
  Tick();
  timerCheckMeditation = 0;
}

// The lifetime total grows by a second at each tick, not at the end, so a session that is broken
// off still counts there, even one too short for the history.
void TiltManager::Tick() {
  Stats().AddToTotal(WholeSeconds(timerCheckMeditationRate));
  Stats().oTimeStampUpdate();
  if (counterDownTime <= kQuietEnding) spawner->Activated = false;
  // The last tick may find less than zero, which the label must not show.
  scoreText->SetText(GlobalMethodes::TimeInSecondsToTimeFormatStringMinimal(std::max(counterDownTime, 0.0)));
  // Looked at only once per tick, so the end can come late: with 10.5 seconds left and ticks of
  // one second, the tenth leaves 0.5 and the eleventh, at -0.5, ends the session.
  if (counterDownTime < 0) EndSession();
}

void TiltManager::PauseSession() {
  // ShowPopupOnPause sets gameStoped as well, so this flag is what tells OnAppPause that the
  // session is still under way.
  gamePaused = true;
  PauseClicked = false;
  Log::Info("gamePaused = [{}]", Spelled(gamePaused));
  AddTimedStep(eOnboardingState::PlayPause, meditationTimer);
  SendPauseSoundSessionEvent(WholeSeconds(meditationTimer), WholeSeconds(_meditationManager->sessionTime),
                             WholeSeconds(counterDownTime));
  ShowPopupOnPause();
}

// The order matters: the counter goes up first because RecordFinish reads it, and the clocks are
// cleared only after RecordFinish has stored and reported them. Exceptions derived from
// std::exception stop there, so the reset, the bell and the panel still follow.
void TiltManager::EndSession() {
  gameStoped = true;
  ++sessionsPlayedCounter;
  try {
    RecordFinish();
  } catch (const std::exception& error) {
    Log::Error("TiltManager/Update Finish session ex:{}", Describe(std::current_exception()));
    Log::Error("TiltManager/Update Finish session ex.Message:{}", error.what());
  }
  meditationSaved = 0;
  // At zero, OnAppPause takes no session to be under way, so a trip to the background after the
  // end stores nothing more.
  meditationTimer = 0;
  counterDownTime = 0;
  SoundManager::Instance->PlaySFXWeakOnSeparateAudioSource(audioEndBell);
  ShowPopup();
}

void TiltManager::RecordFinish() {
  SaveSessionInHistory(/*isAppInBackground=*/false, /*cancelMeditationMinLimit=*/false);
  const GameState& state = *GameState::Instance;
  SendFinishSoundSessionEvent(state.WooshSoundOn, state.SleepMode,
                              WholeSeconds(_meditationManager->sessionTime), _eSoundSessionType, _setup,
                              WholeSeconds(meditationTimer));
  // EndSession has already counted this session: 1 means the first one of this visit, 2 or more a
  // replay.
  AddTimedStep(sessionsPlayedCounter < 2 ? eOnboardingState::PlayFinish : eOnboardingState::PlayReplayFinish,
               meditationTimer);
  AnalyticsManager::Instance->UpdateUserOnboardingStatus();
}

void TiltManager::ShowPopup() {
  gameStoped = true;
  SetSpawning(false);
  _meditationManager->ShowPlayPanel(/*showMessage=*/true, /*showPauseButtonBefore=*/false);
}

void TiltManager::ShowPopupOnPause() {
  gameStoped = true;
  SetSpawning(false);
  _meditationManager->ShowPlayPanel(/*showMessage=*/false, /*showPauseButtonBefore=*/true);
}

// ---- The background

void TiltManager::OnAppPause(bool paused) {
  Log::Info("gamePaused = [{}]", Spelled(gamePaused));
  // A running or a paused session counts, but not one that has yet to gain any time, has ended, or
  // belongs to a scene that is closing.
  const bool under_way = meditationTimer > 0 && (!gameStoped || gamePaused) && !closed_;
  if (!under_way) return;
  paused ? GoToBackground() : ReturnToForeground();
}

// The app may never come back, so what has been meditated is stored now.
void TiltManager::GoToBackground() {
  // Noted before the early return below, so that ReturnToForeground can measure the absence even
  // when nothing is stored.
  _realtimeWhenAppGoesInBackground = Time::Real();
  if (historySaved) {
    return Log::Error(
        "TiltManager/OnAppPause the history was already saved when the app went to the background");
  }
  // Compares with what earlier trips stored. After 35 seconds are stored, a trip at 40 gives 30
  // and stores nothing; one at 46 gives 36 and stores the 11 new seconds.
  if (WholeSeconds(meditationTimer - kShortestBackgroundSave) >= meditationSaved) {
    // Lifts the minimum of kShortestSession for replays: 12 seconds of a replay are stored, while
    // 12 seconds of a first session are turned away by SaveSessionInHistory.
    const bool short_replay = meditationTimer < kShortestSession && sessionsPlayedCounter > 0;
    SaveSessionInHistory(/*isAppInBackground=*/true, /*cancelMeditationMinLimit=*/short_replay);
  }
  SendAnalyticsBackgroundSoundSession();
  AddTimedStep(eOnboardingState::PlayGoesInBackground, meditationTimer);
}

void TiltManager::ReturnToForeground() {
  if (_realtimeWhenAppGoesInBackground <= 0) {
    return Log::Error("TiltManager/OnAppPause the time of going to the background is missing");
  }
  _timeInBackground = WholeSeconds(Time::Real() - _realtimeWhenAppGoesInBackground);
  SendForegroundSoundSessionEvent(WholeSeconds(meditationTimer), _timeInBackground);
  // The step carries the seconds spent away, not the seconds meditated as the other timed steps
  // do.
  AddTimedStep(eOnboardingState::PlayGoesInForeground, _timeInBackground);
}

// ---- Reports

void TiltManager::SendAnalyticsStartSoundSession() const {
  const GameState& state = *GameState::Instance;
  SendStartSoundSessionEvent(state.WooshSoundOn, state.SleepMode, WholeSeconds(counterDownTime),
                             _eSoundSessionType, _setup, GlobalProperties::RealtimeSinceAppStartInt());
}

void TiltManager::SendAnalyticsCancelSoundSession() const {
  const GameState& state = *GameState::Instance;
  SendCancelSoundSessionEvent(state.WooshSoundOn, state.SleepMode,
                              WholeSeconds(_meditationManager->sessionTime), _eSoundSessionType, _setup,
                              WholeSeconds(meditationTimer), WholeSeconds(counterDownTime));
}

void TiltManager::SendAnalyticsBackgroundSoundSession() const {
  SendBackgroundSoundSessionEvent(WholeSeconds(meditationTimer));
}

}  // namespace resonel

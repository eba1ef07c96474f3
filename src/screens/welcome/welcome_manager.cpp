/*
 * Leads a visit to the welcome scene from its first frame to the exit. OnFirstFrame takes one of
 * three ways: it shows the quote at once if the content was set up earlier in this run, starts
 * Initialize if the start-up is already over, or waits for GameState::OnInitialized to call it.
 * FinishSetUp ends the set-up and opens the sign-in panel if another scene asked for it. Continue
 * then leads to the home scene, or first to a sign-in suggestion. The PerRun flags are static, so
 * they carry state from one visit to the next.
 */
#include "screens/welcome/welcome_manager.h"

#include "analytics/report_event.h"
#include "cloud/cloud_manager.h"
#include "core/blocks/profile.h"
#include "core/blocks/ui_animations.h"
#include "core/helpers/global_properties.h"
#include "core/helpers/network.h"
#include "core/state/player.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/label.h"
#include "screens/layout/horizontal_scroll_snap.h"
#include "screens/navigation/button_continue.h"
#include "screens/navigation/deep_link_manager.h"
#include "screens/navigation/onboarding_manager.h"
#include "screens/navigation/screen_manager.h"
#include "sessions/audio/sound_manager.h"
#include "sessions/home/home_manager.h"

namespace resonel {
namespace {

using GlobalEnums::eScreenType;
using player::Stats;

constexpr int kSuggestionAfterSeconds = 300;
constexpr auto kSuggestionInterval = std::chrono::days(1);
constexpr float kRightButtonFadeSeconds = 0.3f;

// Moves the mark from the selected virtue, if there is one, to the first, and points the home
// scene at the virtues page.
void SelectHealth(GameState& state) {
  if (const int selected = state.SelectedVirtueIndex(); selected >= 0) state.Virtues[selected] = 0;
  Log::Info("1 GameState.Instance.SelectedVirtueIndex: {}", state.SelectedVirtueIndex());
  state.Virtues.front() = 1;
  state.SceneHomeScrollIndex = HomeManager::kVirtuesPage;
  state.SavePlayerPrefs();
}

// Applies to someone with a current auth user but no mail sign-in. Exactly 300 seconds of practice
// or a single history record is not enough. A suggestion shown yesterday at 10:00 can come again
// from 10:00 today.
bool SuggestionIsDue() {
  const GameState& state = *GameState::Instance;
  return Service<platform::Auth>().CurrentUser() && Stats().IsOnboardingFinished() &&
         !Stats().IsSignedWithMail() && Stats().MeditationTimeTotal > kSuggestionAfterSeconds &&
         state.DateLastSignUpOnWelcomeExitShow <= DateTime::Now() - kSuggestionInterval &&
         state.PlayerData->history.HistoryRecords.size() > 1;
}

void ReportPageClosed(std::string_view caller, int page, int duration) {
  Log::Info("Analytics/{} [{}], dur [{}]", caller, page, duration);
  ReportEvent::ApplicationEvents::SendSectionCloseEvent(fmt::format("welcome_{}", page), duration);
}

}  // namespace

// The request is noted only if the change to the welcome scene took effect, so that a refused one
// leaves nothing behind for a later visit. FinishSetUp picks it up and clears it.
void WelcomeManager::OpenWithSignIn() {
  ScreenManager::Instance->ScreenChange(eScreenType::SceneWelcome);
  // A switch to another scene may have been under way already.
  *sign_in_requested_ = GameState::Instance->EnumScreenType == eScreenType::SceneWelcome;
}

void WelcomeManager::OnEnable() {
  GameState::OnInitialized.Add(*this, &WelcomeManager::Initialize);
  GameState::NoNetwork.Add(*this, &WelcomeManager::OnNoNetwork);
  CloudManager& cloud = *CloudManager::Instance;
  cloud.NoNetwork.Add(*this, &WelcomeManager::OnNoNetwork);
  cloud.DebugMessageSend.Add(*this, &WelcomeManager::OnCustommessage);
  cloud.NodeLoaded.Add(*this, &WelcomeManager::OnLoadNodeCompleted);
}

void WelcomeManager::OnDisable() {
  GameState::OnInitialized.Remove(*this);
  GameState::NoNetwork.Remove(*this);
  // The GameState events are static and can be left at any time, while the cloud's can be reached
  // only through its instance.
  if (!CloudManager::Instance) return;
  CloudManager& cloud = *CloudManager::Instance;
  cloud.NoNetwork.Remove(*this);
  cloud.DebugMessageSend.Remove(*this);
  cloud.NodeLoaded.Remove(*this);
}

void WelcomeManager::OnFirstFrame() {
  GameState& state = *GameState::Instance;
  state.EnumScreenType = eScreenType::SceneWelcome;
  _startTime = Time::Real();
  Log::Info("WelcomeManager/Start start at realtimeSinceStartupAsDouble [{}]", _startTime);
  _continueButton->SetInteractable(false);
  FollowLaunchLink();
  BindContinue();

  _textConnectionStatus->object().SetActive(false);
  _groupWelcome->SetActive(false);
  _groupDaily->SetActive(false);
  _textHeaderWelcome->SetAlpha(0);
  _textAphorism->SetAlpha(0);

  // The flag tells about the run, not this visit. After a demanded sign-in that was never
  // completed it is still false, and Initialize runs again.
  if (*_initialized) {
    RestartText(ShowQuote(state.Aphorism));
    EnableContinueButtonToExit(true);
    FinishSetUp();
  } else if (state.start_up) {
    Initialize(state.start_up->new_cloud_user, /*initAfterSignIn=*/false);  // it finished in another scene
  } else {
    WaitForStartUp();
  }
}

void WelcomeManager::WaitForStartUp() {
  StartLoadingText();
  // The start-up says only once that it lacks a network, and an earlier visit took that notice away with it.
  if (std::exchange(*waited_before_, true)) {
    OnNoNetwork(Profile::NO_NETWORK_MESSAGE_WELCOME, /*lockScene=*/true, Online());
  }
}

void WelcomeManager::FollowLaunchLink() {
  if (!DeepLinkManager::Instance) return;
  auto& parameters = DeepLinkManager::Instance->Parameters;
  const auto event = parameters.find("event");
  if (event == parameters.end()) return;
  Log::Info("event ID from deep link: {}", event->second);
  if (event->second != "health") return;

  parameters.erase(event);  // one jump for each link, or the welcome scene could never be visited again
  _welcomeCanvasGroup->SetTakesInput(false);
  SoundManager::Instance->PlayAudioButtonPing();
  // The sign-in request is dropped as well, since FinishSetUp can still run during this visit and
  // would open the panel over the scene change.
  SelectHealth(*GameState::Instance);
  *sign_in_requested_ = false;
  ScreenManager::Instance->ScreenChange(eScreenType::SceneMeditation);
}

void WelcomeManager::BindContinue() {
  if (OnboardingManager* recorder = object().Get<OnboardingManager>()) {
    _continueButton->clicked.Add(*recorder, &OnboardingManager::OnboardingFirstInteractionButtonContinue);
  } else {
    Log::Error("OnboardingManager missing reference in Welcomemanager");
  }
  _continueButton->clicked.Add(*this, &WelcomeManager::ButtonContinueToExitScene);
}

Task<> WelcomeManager::Initialize(bool newCloudUser, bool initAfterSignIn) {
  Log::Info("WelcomeManager/Initialize start realtimeSinceStartup:[{}]/s", Time::Real());
  // The start-up event and the direct call in OnFirstFrame can both lead here, but once the
  // content is set up only a sign-in may repeat the work.
  if (*_initialized && !initAfterSignIn) co_return;
  Log::Info("WelcomeManager/Initialize _initialized: [{}]", Spelled(*_initialized));
  DeactivatePanelSignIn();
  StartLoadingText();
  if (!std::exchange(wait_logged_, true)) {
    Log::Info("WelcomeManager/Initialize App waited [{}]/sec to show quote", Time::Real() - _startTime);
  }
  // Leaves _initialized as it is, so in a first set-up a later call is not turned away above.
  if (Stats().ForceUserSigninOnAppStart()) co_return DemandSignIn();

  SoundManager::Instance->PlayAudioInfoBellsLong();
  const Task<> content = ShowContent(newCloudUser);
  co_await content;

  ReportEvent::ApplicationEvents::SendAppStart();
  Stats().OnboardingHistoryStateAdd(eOnboardingState::SceneWelcome, "time_since_app_start",
                                    GlobalProperties::RealtimeSinceAppStartDecimal(),
                                    /*allowUpdateIfOnboardingFinished=*/false,
                                    /*allowUpdateIfStateExists=*/false);
  *_initialized = true;
  Log::Info("WelcomeManager/Initialized realtimeSinceStartup:[{}]/s", Time::Real());
  FinishSetUp();
}

void WelcomeManager::FinishSetUp() {
  InitializeDeleteAccountButton();
  // This runs again after a sign-in in the same visit. Without the removal the handler would be
  // added twice and report each page's closing twice.
  _scrollSnap->OnPageChangeAction.Remove(*this, &WelcomeManager::OnPageChange);
  _scrollSnap->OnPageChangeAction.Add(*this, &WelcomeManager::OnPageChange);
  // The exchange clears the request even for a user who is already signed in, so that it cannot
  // open the panel on a later visit.
  if (std::exchange(*sign_in_requested_, false) && !Stats().IsSignedWithMail()) ButtonSigninLink();
}

void WelcomeManager::ButtonContinueToExitScene() {
  // Leaving the scene turns no page, so OnPageChange would not report the one still open.
  if (_scrollSnap->enableAnalytics) {
    ReportPageClosed("ButtonContinueToExitScene", _scrollSnap->CurrentPage(),
                     _scrollSnap->DurationOfClosedSection());
  }
  SuggestionIsDue() ? SuggestSignIn() : ExitScene();
}

void WelcomeManager::OnPageChange(int /*page*/, bool sendAnalytics, int prevPage, int duration) {
  if (prevPage >= 0 && sendAnalytics) ReportPageClosed("OnPageChange", prevPage, duration);
}

void WelcomeManager::OnAboutStart(int aboutIndex) {
  if (aboutIndex == _scrollSnap->CurrentPage()) AddAboutState(eOnboardingState::About1);
}

void WelcomeManager::OnAboutComplete() { AddAboutState(eOnboardingState::AboutComplete); }

void WelcomeManager::AddAboutState(eOnboardingState state) {
  // The record is tested first, because the statistics are part of it.
  if (GameState::Instance->PlayerData && Stats().IsOnboardingStarted())
    player::AddTimedStep(state, Time::Real());
}

void WelcomeManager::ShowRightButton(bool show, float delay) {
  if (!RightButton) return;
  Object& button = RightButton->object();
  button.SetActive(show);
  // The first fade takes no time and makes the button transparent, so that the second rises from 0
  // even if the button was visible before.
  UIAnimations::FadeGOWithChildren(&button, 0, 0, 0, /*includeUI=*/true, /*skipImageWithNoSprite=*/true);
  UIAnimations::FadeGOWithChildren(&button, 1, kRightButtonFadeSeconds, delay, /*includeUI=*/true,
                                   /*skipImageWithNoSprite=*/true);
}

void WelcomeManager::EnableContinueButtonToExit(bool enable) {
  _continueButton->object().Get<ButtonContinue>()->SeInteractable(enable);
}

void WelcomeManager::ExitScene() {
  // Blocks further taps, so that the exit is not started twice during the scene change.
  _welcomeCanvasGroup->SetTakesInput(false);
  SoundManager::Instance->PlayAudioButtonPing();
  ScreenManager::Instance->ScreenChange(eScreenType::SceneHome);
}

}  // namespace resonel

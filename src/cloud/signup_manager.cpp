/*
 * Takes the player from a sign-in button to a finished sign-in. Each option passes a network
 * check, then the canvases are locked, a completion handler is put on CloudManager's
 * OnSignInComplete and the cloud is asked to sign in. The handler takes itself off again and tells
 * the listeners of this component's own events. The buttons are set up on enabling and after every
 * cloud initialization, so that they follow the player's current sign-in type.
 */
#include "cloud/signup_manager.h"

#include "analytics/report_event.h"
#include "cloud/cloud_manager.h"
#include "cloud/signup_host_panel.h"
#include "core/blocks/profile.h"
#include "core/helpers/network.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "screens/navigation/screen_manager.h"
#include "screens/widgets/panel_modal_popup.h"
#include "sessions/audio/sound_manager.h"

namespace resonel {
namespace {

const PlayerStats& Stats() { return GameState::Instance->PlayerData->playerStats; }

const char* ActivityOf(const Ref<ui::Button>& button) { return button ? Spelled(button->Live()) : ""; }

}  // namespace

void SignupManager::OnEnable() {
  CloudManager::Instance->OnInitializeCloud.Add(*this, &SignupManager::CloudInitialized);
  // The cloud may have been initialized before this component began to listen, so the buttons are
  // not left to wait for the event.
  Initialize();
}

void SignupManager::OnDisable() {
  // A disable can come after the cloud manager is gone, as when the app shuts down.
  if (CloudManager::Instance) CloudManager::Instance->OnInitializeCloud.Remove(*this);
}

void SignupManager::OnFirstFrame() {
  if (!Host()) Log::Error("SignupManager has no SignupHostPanel on its object");
  if (!_canvasGroup) _canvasGroup = object().Get<ui::Group>();
}

SignupHostPanel* SignupManager::Host() const { return object().Get<SignupHostPanel>(); }

void SignupManager::Initialize() {
  // Without player data the sign-in type is unknown, so the buttons stay as they are until the
  // next call.
  if (!GameState::Instance->PlayerData) return;

  const bool can_sign_in = !Stats().IsSignedWithMail();
  const auto set_up = [&](const Ref<ui::Button>& button, bool shown, void (SignupManager::*option)(bool)) {
    if (!button) return;
    // Initialize runs many times. Without this, a button set up three times would start three
    // sign-ins at one click. It also drops listeners that others have added.
    button->clicked.Clear();
    button->object().SetActive(shown && can_sign_in);
    // The network is asked about at the click, not now, as it may change in between. `option` is
    // copied because the handler outlives this call.
    if (can_sign_in) button->clicked.Add(*this, [this, option] { (this->*option)(Offline()); });
  };
  set_up(_buttonApple, /*shown=*/false, &SignupManager::HandleAppleOption);
  set_up(_buttonGoogle, !_hideSignupButton, &SignupManager::HandleGoogleOption);

  Log::Info("SignupManager/Initialize EnumUserSigningType [{}]", EnumName(Stats().EnumUserSigningType));
  Log::Info("SignupManager/Initialize _buttonGoogle active [{}]", ActivityOf(_buttonGoogle));
  Log::Info("SignupManager/Initialize _buttonApple active [{}]", ActivityOf(_buttonApple));
}

void SignupManager::CloudInitialized(bool isInitialized) {
  Log::Info("SignupManager/CloudInitialized [{}]", isInitialized);
  Initialize();
  // The event stands for success alone, while the action is also told of a failure.
  if (isInitialized) OnCloudInitializedAfterSignin.Raise();
  if (OnCloudInitializedAfterSigninAction) OnCloudInitializedAfterSigninAction(isInitialized);
}

// ---- The options

void SignupManager::SignUp() { HandleGoogleOption(Offline()); }

void SignupManager::HandleGoogleOption(bool probablyOffline) {
  Log::Info("SignupManager/HandleGoogleOption");
  WithNetwork(probablyOffline, Profile::NO_NETWORK, &SignupManager::StartGoogleSignIn);
}

void SignupManager::HandleAppleOption(bool probablyOffline) {
  Log::Info("SignupManager/HandleAppleOption");
  WithNetwork(probablyOffline, Profile::NO_NETWORK, &SignupManager::StartAppleSignIn);
}

void SignupManager::HandleAnonymousOption() {
  // A player who is signed in already needs no second account, so the panel just closes, whether
  // or not there is a network.
  if (Stats().IsSigned()) return HandleAllreadySignedOption(/*withPossibleSceneClose=*/true);
  if (SignupAnonymousProcessing) return;
  WithNetwork(Offline(), Profile::NO_NETWORK_MESSAGE_WELCOME, &SignupManager::StartAnonymousSignIn);
}

void SignupManager::HandleAllreadySignedOption(bool withPossibleSceneClose) {
  SignupHostPanel* const host = Host();
  if (!host) return;
  if (withPossibleSceneClose) {
    host->ButtonClose();
  } else {
    host->ClosePanel(nullptr);
  }
}

void SignupManager::HandleAnonymousOptionWithSceneClose() {
  Log::Info("SignupManager/HandleAnonymousOptionWithSceneClose playerStats.IsSigned [{}]",
            Spelled(Stats().IsSigned()));
  HandleAllreadySignedOption(/*withPossibleSceneClose=*/true);
}

void SignupManager::DeleteUserAccountCompleted() {
  Log::Info("DeleteuserAccountCompleted");
  ScreenManager::Instance->OnQuitAfterUserDeleteAccount();
}

// ---- A sign-in

void SignupManager::WithNetwork(bool probablyOffline, const char* header, void (SignupManager::*start)()) {
  // When the network is back the dialog's callback calls `start` directly, without a second check.
  // It holds a Ref, which is tested first, because this component may be destroyed while the
  // dialog waits.
  if (!probablyOffline) return (this->*start)();
  SoundManager::Instance->PlayAudioWarningHard();
  PanelModalPopup::Instance->ShowNoNetwork(header, Profile::PLEASE_FIX_THE_NETWORK_OR_TRY_LATER, nullptr,
                                           [self = Ref<SignupManager>(*this), start] {
                                             if (self) (*self.*start)();
                                           });
}

void SignupManager::StartGoogleSignIn() {
  // Listening comes before the request, so that a sign-in that completes at once is not missed.
  // The same order holds for the other two options.
  AwaitSignIn(&SignupManager::SignInGoogleCompleted);
  if (SignupHostPanel* host = Host()) host->StartCoroutineProcessing();
  CloudManager::Instance->SignInWithGoogle();
}

void SignupManager::StartAppleSignIn() {
  AwaitSignIn(&SignupManager::SignInAppleCompleted);
  CloudManager::Instance->SignInWithApple();
}

void SignupManager::StartAnonymousSignIn() {
  // The flag is tested again here, because a retry from the network dialog arrives without passing
  // through HandleAnonymousOption. It is set only now, so a player who gives up in that dialog can
  // try again.
  if (std::exchange(SignupAnonymousProcessing, true)) return;
  Log::Info("Anonymous SignIn will be performed");
  AwaitSignIn(&SignupManager::SignInAnonymousCompleted);
  ReportEvent::EngagementEvents::SendSignUpStartEvent(eUserSigningType::Anonymous);
  CloudManager::Instance->SignInAnonymous();
}

void SignupManager::AwaitSignIn(Completion completion) {
  SetCanvasesTakeInput(false);
  // Removing first keeps at most one entry for each handler. Two starts of the same option would
  // otherwise run its completion twice.
  CloudManager::Instance->OnSignInComplete.Remove(*this, completion);
  CloudManager::Instance->OnSignInComplete.Add(*this, completion);
}

void SignupManager::SignInGoogleCompleted(bool success, bool /*hasDataIssues*/) {
  Log::Info("SignupManager/SignInGoogleCompleted");
  FinishProviderSignIn(&SignupManager::SignInGoogleCompleted, success);
}

void SignupManager::SignInAppleCompleted(bool success, bool /*hasDataIssues*/) {
  Log::Info("SignupManager/SignInAppleCompleted");
  FinishProviderSignIn(&SignupManager::SignInAppleCompleted, success);
}

void SignupManager::FinishProviderSignIn(Completion completion, bool success) {
  UnlockCanvases();
  // This comes before the event is raised, so that a listener that starts another sign-in keeps
  // its new registration.
  CloudManager::Instance->OnSignInComplete.Remove(*this, completion);
  if (success) {
    OnSignupComplete.Raise();
  } else if (SignupHostPanel* host = Host()) {
    host->CancelCoroutineProcessing();
  }
}

void SignupManager::SignInAnonymousCompleted(bool /*success*/, bool /*hasDataIssues*/) {
  // Neither the canvases nor SignupAnonymousProcessing are reset here, so input stays locked until
  // the listener does its part.
  CloudManager::Instance->OnSignInComplete.Remove(*this, &SignupManager::SignInAnonymousCompleted);
  OnSignupAnonymousComplete.Raise();
}

void SignupManager::UnlockCanvases() { SetCanvasesTakeInput(true); }

void SignupManager::SetCanvasesTakeInput(bool takes_input) {
  // Either group may be unset and is then skipped. Both change together, so one UnlockCanvases
  // undoes a lock whichever option set it.
  for (const Ref<ui::Group>& group : {_canvasGroup, _canvasGroupGlobal}) {
    if (group) group->SetTakesInput(takes_input);
  }
}

}  // namespace resonel

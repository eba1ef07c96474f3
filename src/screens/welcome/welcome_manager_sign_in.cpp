/*
 * Runs the sign-in panel, from the three occasions that open it to the provider's answer. Each
 * occasion sets the texts and tells ShowPanelSignIn what "maybe later" does, if it is offered; the
 * panel then opens at once or when the network is back. A provider handler subscribes to
 * OnSignInComplete and starts the sign-in, and EndSignIn picks the way on. _exitSceneInitiated
 * links the two ends: it decides whether the answer leaves the scene.
 */
#include "cloud/cloud_manager.h"
#include "core/state/player.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/label.h"
#include "screens/welcome/welcome_manager.h"
#include "screens/welcome/when_online.h"
#include "screens/widgets/panel_modal_popup.h"
#include "sessions/audio/sound_manager.h"

namespace resonel {
namespace {

constexpr float kPanelFadeSeconds = 0.25f;
constexpr char kSubtitle[] = "Enable your personalized account";

}  // namespace

// ---- The three occasions

void WelcomeManager::DemandSignIn() {
  StopLoadingText();
  ChooseSignInOption("You have already signed up.\nPlease sign in to proceed.", kSubtitle);
  // Locked here as well as in OpenPanelSignIn, because offline the panel opens only later and
  // Continue would stay usable until then.
  EnableContinueButtonToExit(false);
  ShowPanelSignIn(/*enablemaybeLater=*/false, nullptr);
  SoundManager::Instance->PlayAudioButtonPing();
}

void WelcomeManager::SuggestSignIn() {
  GameState::Instance->DateLastSignUpOnWelcomeExitShow = DateTime::Now();
  // Makes EndSignIn leave the scene whatever the outcome of the sign-in.
  _exitSceneInitiated = true;
  StopLoadingText();
  ChooseSignInOption(
      "You have been around for a while.\nFor the best user experience, we recommend signing in.", kSubtitle);
  if (ShowPanelSignIn(/*enablemaybeLater=*/true, [this] { ExitScene(); })) return;
  // Continue locks itself with this press. A mere suggestion must not keep someone offline from going on.
  Tween::Call(*this, [this] { EnableContinueButtonToExit(true); });
}

void WelcomeManager::ButtonSigninLink() {
  Log::Info("ButtonSigninLink start");
  ChooseSignInOption("For the best user experience, we recommend signing in.", kSubtitle);
  ShowPanelSignIn(/*enablemaybeLater=*/true, [this] { ButtonCloseSignin(); });
}

// ---- The panel

void WelcomeManager::ChooseSignInOption(const std::string& textMessage, const std::string& textSubTitle) {
  if (!textMessage.empty()) {
    _textSignInMessage->object().SetActive(true);
    _textSignInMessage->SetText(textMessage);
  }
  _textSignInSubtitleGoogle->SetText(textSubTitle);
  _textSignInSubtitleApple->SetText(textSubTitle);
}

bool WelcomeManager::ShowPanelSignIn(bool enablemaybeLater, Callback maybeLatercallback) {
  // HideUI belongs inside the action: offline, the welcome UI has to stay until the panel can take
  // its place.
  return WhenOnline([this, enablemaybeLater, callback = std::move(maybeLatercallback)] {
    HideUI();
    OpenPanelSignIn(enablemaybeLater, callback);
  });
}

void WelcomeManager::OpenPanelSignIn(bool enablemaybeLater, const Callback& maybeLatercallback) {
  OfferMaybeLater(enablemaybeLater ? maybeLatercallback : nullptr);
  _buttonGoogle->object().SetActive(true);
  // Cleared first, so that reopening a panel that was not hidden in between does not leave two
  // handlers on one tap.
  _buttonGoogle->clicked.Clear();
  _buttonGoogle->clicked.Add(*this, &WelcomeManager::HandleGoogleOption);
  _buttonApple->object().SetActive(false);
  EnableContinueButtonToExit(false);

  _signinCanvasGroup->Appear(kPanelFadeSeconds);
}

// Shows the way out only together with a handler for it, so a demanded sign-in, which passes null,
// offers none.
void WelcomeManager::OfferMaybeLater(Callback callback) {
  _buttonMaybeLater->object().SetActive(callback != nullptr);
  if (close_signin_button) close_signin_button->SetActive(callback != nullptr);
  _buttonMaybeLater->clicked.Clear();
  if (callback) _buttonMaybeLater->clicked.Add(*this, std::move(callback));
}

void WelcomeManager::ButtonCloseSignin() {
  // Drops a pending exit; otherwise a later sign-in from the link would end by leaving the scene.
  _exitSceneInitiated = false;
  HidePanelSignin();
  ShowUI();
}

void WelcomeManager::HidePanelSignin() {
  OfferMaybeLater(nullptr);
  // The handlers go before the fade, so taps on the vanishing panel start nothing; Continue comes
  // back only when the fade is done.
  _buttonGoogle->clicked.Clear();
  _buttonGoogle->object().SetActive(false);
  _buttonApple->object().SetActive(false);
  _signinCanvasGroup->Vanish(kPanelFadeSeconds).Then(*this, [this] { EnableContinueButtonToExit(true); });
}

void WelcomeManager::DeactivatePanelSignIn() {
  _signinCanvasGroup->SetAlpha(0);
  _signinCanvasGroup->SetTakesInput(false);
  _signinCanvasGroup->object().SetActive(false);
}

void WelcomeManager::ShowUI() {
  _welcomeCanvasGroup->Appear(kPanelFadeSeconds);
  _welcomeCanvasGroup->SetTakesInput(true);
}

void WelcomeManager::HideUI() { _welcomeCanvasGroup->Vanish(kPanelFadeSeconds); }

// ---- Signing in

void WelcomeManager::HandleGoogleOption() {
  BeginSignIn("Google", &WelcomeManager::SignInGoogleCompleted);
  CloudManager::Instance->SignInWithGoogle();
}

void WelcomeManager::HandleAppleOption() {
  BeginSignIn("Apple", &WelcomeManager::SignInAppleCompleted);
  CloudManager::Instance->SignInWithApple();
}

void WelcomeManager::BeginSignIn(const std::string& provider, void (WelcomeManager::*completed)(bool, bool)) {
  OnCustommessage(provider + " SignIn will be performed");
  _signinCanvasGroup->SetTakesInput(false);
  _textSignInMessage->SetText("Please wait. Signing in...");
  // Removing first keeps repeated attempts from being answered twice and replaces the other
  // provider's handler. Both steps come before the provider is called, since its answer arrives
  // through this event.
  CloudManager::Instance->OnSignInComplete.Remove(*this);
  CloudManager::Instance->OnSignInComplete.Add(*this, completed);
}

void WelcomeManager::SignInGoogleCompleted(bool success, bool /*flag*/) {
  EndSignIn(success, "Sign in success");
}

void WelcomeManager::SignInAppleCompleted(bool success, bool /*flag*/) {
  EndSignIn(success, "Sign in successful");
}

void WelcomeManager::EndSignIn(bool success, const std::string& successMessage) {
  OnCustommessage(success ? "SignIn Completed" : "SignIn failed");
  _textSignInMessage->SetText(success ? successMessage : "Sign in failed");
  if (!success) SoundManager::Instance->PlayAudioWarningEasy();

  // With an exit pending, even a failure leaves the scene. Otherwise success returns to the
  // welcome UI, and failure unlocks the panel that BeginSignIn locked, for another try.
  if (_exitSceneInitiated) return ExitScene();
  if (success) return OnSignInCompleted(true);
  _signinCanvasGroup->SetTakesInput(true);
}

void WelcomeManager::OnSignInCompleted(bool success) {
  HidePanelSignin();
  ShowUI();
  // Runs before success is looked at, so the screen is set up again in either case.
  Initialize(/*newCloudUser=*/false, /*initAfterSignIn=*/true);
  if (!success) return Log::Info("WelcomeManager/OnSignInCompleted failed");
  if (!player::Stats().IsSignedWithMail()) return;
  PanelModalPopup::Instance->FollowWithContinue("Sign in completed", "Continue to the final step\nThank you");
}

}  // namespace resonel

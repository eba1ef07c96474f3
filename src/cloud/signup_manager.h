#pragma once

#include <functional>
#include <string>

#include "engine/async/event.h"
#include "engine/scene/component.h"

namespace resonel {

namespace ui {
class Button;
class Group;
}  // namespace ui

class SignupHostPanel;

// Offers the sign-in options on a SignupHostPanel. Without a host it still signs in, but closes nothing.
class SignupManager : public Component {
 public:
  // With the result of every cloud initialization while the component is enabled.
  std::function<void(bool)> OnCloudInitializedAfterSigninAction;
  Event<> OnCloudInitializedAfterSignin;
  // A Google or Apple sign-in started here has succeeded.
  Event<> OnSignupComplete;
  // An anonymous one has ended, in whichever way. The host then clears SignupAnonymousProcessing and calls
  // UnlockCanvases.
  Event<> OnSignupAnonymousComplete;

  Ref<ui::Button> _buttonApple;
  Ref<ui::Button> _buttonGoogle;
  bool _hideSignupButton = false;
  Ref<ui::Button> _buttonDeleteAccount;
  // These two take no input during a sign-in. The first is the object's own unless it is set.
  Ref<ui::Group> _canvasGroup;
  Ref<ui::Group> _canvasGroupGlobal;

  Event<const std::string&, bool, bool> NoNetwork;
  bool SignupAnonymousProcessing = false;

  // Shows and binds the buttons that suit the player's sign-in type.
  void Initialize();

  // Without network each option asks for it, and goes on by itself once it is back.
  void SignUp();
  void HandleGoogleOption(bool probablyOffline);
  void HandleAppleOption(bool probablyOffline);
  void HandleAnonymousOption();

  void HandleAllreadySignedOption(bool withPossibleSceneClose);
  void HandleAnonymousOptionWithSceneClose();
  void UnlockCanvases();
  void DeleteUserAccountCompleted();

 private:
  using Completion = void (SignupManager::*)(bool success, bool hasDataIssues);

  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;

  void WithNetwork(bool probablyOffline, const char* header, void (SignupManager::*start)());
  void StartGoogleSignIn();
  void StartAppleSignIn();
  void StartAnonymousSignIn();
  void AwaitSignIn(Completion completion);
  void SetCanvasesTakeInput(bool takes_input);

  void SignInGoogleCompleted(bool success, bool hasDataIssues);
  void SignInAppleCompleted(bool success, bool hasDataIssues);
  void SignInAnonymousCompleted(bool success, bool hasDataIssues);
  void FinishProviderSignIn(Completion completion, bool success);
  void CloudInitialized(bool isInitialized);

  SignupHostPanel* Host() const;
};

}  // namespace resonel

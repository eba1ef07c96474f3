#pragma once

#include <functional>
#include <string>

#include "core/record/record_enums.h"
#include "engine/async/task.h"
#include "engine/scene/engine.h"

namespace resonel {

class HorizontalScrollSnap;
namespace ui {
class Button;
class Group;
class Label;
}  // namespace ui

// Runs the welcome scene: the wait for the start-up, the greeting and the daily quote, the way on to the home
// scene, the sign-in panel, and the deletion of the user's data.
class WelcomeManager final : public Component {
 public:
  // ---- The welcome section

  Ref<ui::Label> _textHeaderDaily, _textHeaderWelcome;
  Ref<Object> _groupDaily, _groupWelcome;
  Ref<ui::Label> _textAphorism;  // the loading dots, the greeting and the quote in turn
  Ref<ui::Label> _textConnectionStatus;
  Ref<ui::Button> _continueButton;  // with a ButtonContinue
  Ref<ui::Button> RightButton;
  Ref<ui::Group> _welcomeCanvasGroup;
  Ref<HorizontalScrollSnap> _scrollSnap;
  // {0} stands for the part about signing in, {1} for the one about the deletion.
  std::string _formatTextWaysToUseAndroid;
  Ref<ui::Label> _textWaysToUse;

  // ---- The sign-in panel

  Ref<ui::Button> _buttonGoogle, _buttonApple, _buttonMaybeLater;
  Ref<Object> close_signin_button;  // optional; offered together with maybe-later
  Ref<ui::Label> _textSignInMessage, _textSignInSubtitleGoogle, _textSignInSubtitleApple;
  Ref<ui::Group> _signinCanvasGroup;

  // From another scene: changes to the welcome scene and opens the sign-in panel there.
  static void OpenWithSignIn();

  // Sets the content up: once in a run, and again after each sign-in.
  Task<> Initialize(bool newCloudUser, bool initAfterSignIn);
  void ButtonContinueToExitScene();
  void OnPageChange(int page, bool sendAnalytics, int prevPage, int duration);
  void OnAboutStart(int aboutIndex);
  void OnAboutComplete();
  void ShowRightButton(bool show, float delay);

  void ButtonSigninLink();
  void ButtonCloseSignin();
  void ButtonDeleteAccount();
  // The twin of the Google button's action, for a device that has the Apple button.
  void HandleAppleOption();
  void OnSignInCompleted(bool success);
  void OnNoNetwork(const std::string& header, bool lockScene, bool networkIsOn);

  // ---- The status line, for diagnosis

  void OnCustommessage(const std::string& text);
  void OnUpdateNodeCompleted(const std::string& message);
  void OnLoadNodeCompleted(const std::string& message);
  void HidDebugLog();

  // ---- For developers

  void TesButtonSignIn();
  void TesButtonSignOut();
  void TesButtonCleanDatabase();
  void TestAddHR();
  void TestSaveData();
  void TestUpdateTS();

 private:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

  using Callback = std::function<void()>;

  // The visit
  void FollowLaunchLink();
  void BindContinue();
  void WaitForStartUp();
  void FinishSetUp();
  void DemandSignIn();
  void SuggestSignIn();
  void AddAboutState(eOnboardingState state);
  void EnableContinueButtonToExit(bool enable);
  void ExitScene();

  // The texts
  Task<> ShowContent(bool newCloudUser);
  void StartLoadingText();
  void StopLoadingText();
  void RestartText(Routine text);
  Routine LoadingDots();
  Routine ShowQuote(std::string text);
  Routine ShowWelcomeThenQuote(std::string welcome, std::string welcomeHeader);

  // The account
  void InitializeDeleteAccountButton();
  void ChooseSignInOption(const std::string& textMessage, const std::string& textSubTitle);
  // False when the panel has to wait for the network.
  bool ShowPanelSignIn(bool enablemaybeLater, Callback maybeLatercallback);
  void OpenPanelSignIn(bool enablemaybeLater, const Callback& maybeLatercallback);
  void OfferMaybeLater(Callback callback);
  void HidePanelSignin();
  void DeactivatePanelSignIn();
  void ShowUI();
  void HideUI();
  void HandleGoogleOption();

  void BeginSignIn(const std::string& provider, void (WelcomeManager::*completed)(bool, bool));
  void SignInGoogleCompleted(bool success, bool flag);
  void SignInAppleCompleted(bool success, bool flag);
  void EndSignIn(bool success, const std::string& successMessage);
  void DeleteUserData();
  void OnDeletionEnded(const Task<bool>& deletion);

  // The content has been set up in this run, so a later visit shows the quote at once.
  static inline PerRun<bool> _initialized;
  static inline PerRun<bool> waited_before_;
  static inline PerRun<bool> sign_in_requested_;

  // Continue has opened the sign-in panel, whose outcome therefore leaves the scene.
  bool _exitSceneInitiated = false;
  double _startTime = 0;
  bool wait_logged_ = false;
  RoutineHandle _coroutineLoading, _coroutineText;
};

}  // namespace resonel

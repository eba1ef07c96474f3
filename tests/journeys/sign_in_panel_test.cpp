/*
 * Walks through signing in, being asked to sign in, and deleting an account from the welcome
 * scene, using a scripted account, network and server. The tests share an order: start the app,
 * put the user into the wanted state, then change the network, latency or server answer before the
 * step under test. They check that a cancelled, refused or interrupted request still leaves the
 * user a way on.
 */
#include "cloud/cloud_manager.h"
#include "engine/ui/label.h"
#include "screens/welcome/welcome_manager.h"
#include "support/scripted_sign_in.h"
#include "support/welcome_route.h"

namespace resonel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class SignInJourney : public WelcomeRoute {
 protected:
  // Leaves the user on the welcome scene, due for the suggestion.
  void StartAsAnonymousRegular() {
    Start();
    CloudManager::Instance->SignInAnonymous();
    app->Wait(3);
    Stats().OnboardingHistory.push_back(eOnboardingState::FinishedAsOldUser);
    // The smallest figures that earn the suggestion: the first test shows that 300 with 2, or 301
    // with 1, is not enough.
    Practise(301, 2);
  }
  // Presses Continue, declines the suggestion if there is one, and comes back from the home scene.
  bool ContinueSuggests() {
    // Ends on the welcome scene either way, so calls can follow each other. A call that returns
    // true uses up that day's suggestion.
    Press("Continue");
    const bool suggested = app->Shows("You have been around for a while.");
    if (suggested) app->Tap("SignInLater");
    app->WaitForScene("SceneHome");
    app->Back();
    app->WaitForScene("SceneWelcome");
    return suggested;
  }
  void ConfirmDeletion() {
    // Expects deleteAcc to have been followed already, and returns without waiting for the
    // outcome, so callers can look at the dialog in between.
    WaitFor("DialogInput");
    app->Tap("DialogInput");
    app->Type("delete permanently");
    app->Tap("DialogOk");
  }
};

TEST_F(SignInJourney, TheSuggestionComesOnceADayAndOnlyAfterSomePractice) {
  StartAsAnonymousRegular();
  // Practise replaces the figures rather than adding to them; otherwise the 301 from the start
  // would still count here.
  Practise(300, 2);
  EXPECT_FALSE(ContinueSuggests());
  Practise(301, 1);
  EXPECT_FALSE(ContinueSuggests());
  Practise(301, 2);
  EXPECT_TRUE(ContinueSuggests());
  EXPECT_FALSE(ContinueSuggests());

  app->Background();
  app->Wait(24 * 3600);
  app->Foreground();
  Practise(301, 2);
  EXPECT_TRUE(ContinueSuggests());
}

TEST_F(SignInJourney, TheSuggestionLeadsHomeHoweverTheSignInEnds) {
  // The empty account stands for a sign-in that does not succeed; the other one goes through.
  for (const auto& account : {std::optional<std::string>(), {"ana@example.com"}}) {
    StartAsAnonymousRegular();
    // The first round has used up the day's suggestion, so the second would not see it without
    // this reset.
    GameState::Instance->DateLastSignUpOnWelcomeExitShow = {};
    app->SetAccount(account);
    Press("Continue");
    app->Tap("SignInGoogle");
    app->WaitForScene("SceneHome");
    EXPECT_EQ(Stats().IsGoogleSigned(), account.has_value());
  }
}

TEST_F(SignInJourney, TheSuggestionDoesNotLockSomeoneOfflineOut) {
  StartAsAnonymousRegular();
  app->SetNetwork(false);
  Press("Continue");
  EXPECT_TRUE(app->Shows("No network"));
  Press("DialogCancel");
  // The second Continue must go straight home, with no sign-in and still no network.
  app->Tap("Continue");
  app->WaitForScene("SceneHome");
}

TEST_F(SignInJourney, TheSheetTakesAnAddressAfterACancelAndAMistake) {
  Start();
  TurnToLastPage();
  EXPECT_THAT(app->Links(), ElementsAre("signUp"));
  Follow("signUp");
  Press("SignInLater");
  EXPECT_TRUE(app->Reaches("Continue"));

  Follow("signUp");
  Press("SignInGoogle");
  EXPECT_TRUE(app->Shows("on this computer only"));
  Press("SignInEmailCancel");
  EXPECT_TRUE(app->Shows("Sign in failed"));

  Press("SignInGoogle");
  app->Type("ana");
  EXPECT_TRUE(app->Shows("does not look like an e-mail address"));
  // Drops what was reported so far, so the ApplicationStart counted at the end belongs to the
  // completed sign-in.
  app->TakeEvents();
  app->Type("ana@example.com");
  WaitFor("DialogOk");
  app->Wait(kFade);
  EXPECT_TRUE(app->Shows("Sign in completed"));
  Press("DialogOk");
  app->Wait(2);

  EXPECT_EQ(app->Cloud()["email"], "ana@example.com");
  EXPECT_THAT(app->Links(), ElementsAre("deleteAcc"));
  EXPECT_TRUE(app->Reaches("Continue"));
  EXPECT_THAT(Reported("ApplicationStart"), SizeIs(1));
}

TEST_F(SignInJourney, AnAccountThatLosesItsSignInDuringTheStartMustSignInFirst) {
  Start();
  SignInWithGoogle();
  Launch();
  app->Wait(1.5);
  // Falls between the launch and the end of the start, before ApplicationStart is reported; that
  // event must then wait for the new sign-in.
  Service<platform::Auth>().SignOut();
  WaitFor("SignInGoogle");
  app->Wait(1);
  EXPECT_TRUE(app->Shows("You have already signed up."));
  EXPECT_THAT(app->Controls(), ElementsAre("SignInGoogle"));
  EXPECT_THAT(Reported("ApplicationStart"), IsEmpty());

  app->SetAccount("ana@example.com");
  app->Tap("SignInGoogle");
  WaitFor("DialogOk");
  Press("DialogOk");
  WaitFor("Continue");
  EXPECT_THAT(Reported("ApplicationStart"), SizeIs(1));
}

TEST_F(SignInJourney, TheChartsLinkArrivesAtThePanelOnce) {
  Start();
  app->Tap("Continue");
  app->WaitForScene("SceneHome");
  Press("GoAffirmation");
  app->Wait(1);
  app->TapLink("signUp");
  WaitFor("SignInClose");
  Press("SignInClose");
  // Goes home and back, which would open the panel a second time if the link's request were still
  // pending.
  EXPECT_FALSE(ContinueSuggests());
  EXPECT_TRUE(app->Reaches("Continue"));
}

TEST_F(SignInJourney, ADeletionNeedsThePhraseAndANetworkAndEndsTheApp) {
  Start();
  SignInWithGoogle();
  Practise(120, 2);
  CloudManager::Instance->SaveData();
  Follow("deleteAcc");
  Press("DialogCancel");
  // Cancelling leaves the saved 120 in the cloud, which also proves there was something to delete.
  ASSERT_EQ(app->Cloud()["ps"]["M"], 120);

  app->SetNetwork(false);
  Follow("deleteAcc");
  Press("DialogCancel");
  app->SetNetwork(true);
  // Slows the answers enough for the processing dialog to be still up 0.8 seconds later.
  app->SetLatency(0.4);
  ConfirmDeletion();
  app->Wait(0.8);
  EXPECT_TRUE(app->Shows("Processing..."));
  WaitFor("DialogOk");
  app->Wait(kFade);
  EXPECT_TRUE(app->Shows("User data deleted."));
  Press("DialogOk");
  EXPECT_FALSE(app->running());

  // A fresh start must find neither the account nor its practice time.
  Start();
  EXPECT_TRUE(app->Shows("WELCOME"));
  EXPECT_EQ(Stats().MeditationTimeTotal, 0);
}

TEST_F(SignInJourney, ARefusedDeletionSaysSoAndLetsTheUserGoOn) {
  Start();
  SignInWithGoogle();
  // Set after signing in, so that only the deletion is refused.
  app->SetRejecting(true);
  Follow("deleteAcc");
  ConfirmDeletion();
  WaitFor("DialogOk");
  app->Wait(kFade);
  EXPECT_TRUE(app->Shows("failed"));
  Press("DialogOk");
  EXPECT_TRUE(app->Reaches("Continue"));
  EXPECT_THAT(app->TakeErrors(), testing::Contains("Delete used data FAILED"));
}

TEST_F(SignInJourney, ADeletionThatIsCutShortDoesNotLeaveTheUserBehindTheProcessingDialog) {
  Start();
  SignInWithGoogle();
  app->SetLatency(1);
  Follow("deleteAcc");
  ConfirmDeletion();
  app->Wait(1);
  ASSERT_TRUE(app->Shows("Processing..."));
  // Removes the object in the middle of the request, while the dialog is up; the dialog must still
  // give way to a failure message.
  CloudManager::Instance->object().Destroy();

  WaitFor("DialogOk");
  app->Wait(kFade);
  EXPECT_TRUE(app->Shows("Data deletation failed."));
  EXPECT_TRUE(app->Shows("contact us at " + app->device().settings.support_address));
}

TEST_F(SignInJourney, TheAppleTwinFailsAndSucceedsAsGoogleDoes) {
  Start();
  TurnToLastPage();
  Follow("signUp");
  WelcomeManager& welcome = *app->engine().scenes().Find<WelcomeManager>();
  ScriptedAppleSignIn& apple = app->ScriptApple();
  apple.error = "No Apple ID";
  // Calls the handler directly instead of tapping a control. SignInGoogle has to disappear during
  // the attempt and return after the failure.
  welcome.HandleAppleOption();
  EXPECT_FALSE(app->Reaches("SignInGoogle"));
  WaitFor("SignInGoogle");
  EXPECT_TRUE(app->Shows("Sign in failed"));

  // The scripted error stays set until cleared, and would fail the second attempt too.
  apple.error.reset();
  welcome.HandleAppleOption();
  WaitFor("DialogOk");
  EXPECT_EQ(welcome._textSignInMessage->text(), "Sign in successful");
  EXPECT_EQ(Stats().EnumUserSigningType, eUserSigningType::Apple);
}

}  // namespace
}  // namespace resonel

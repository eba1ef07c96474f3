/*
 * Drives the welcome screen's last page, where a "RateUs" button leads through a prompt to the
 * store or into an in-app review. The fixture starts the app and turns to that page; the tests
 * then change player statistics, network, review type or platform services and look at what the
 * device opened, what was logged and whether the review was counted. The last test covers
 * restarting the program through the same bar.
 */
#include "screens/welcome/panel_bottom_buttons_bar.h"

#include "cloud/cloud_manager.h"
#include "platform/system/desktop_activity.h"
#include "support/welcome_route.h"

namespace resonel {
namespace {

using platform::StoreReview;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Stands in for the store's review service. Launch succeeds only with the ticket that Request
// handed out, so a counted review also proves that the bar passed the ticket on.
struct ScriptedReview : StoreReview {
  Task<Answer> Request() override {
    ++requests;
    co_return Answer{request_error, {"ticket"}};
  }
  Task<int> Launch(Ticket ticket) override { co_return ticket.id == "ticket" ? kNoError : 1; }
  int requests = 0;
  int request_error = kNoError;
};

class RateUs : public WelcomeRoute {
 protected:
  RateUs() {
    Start();
    TurnToLastPage();
  }
  PanelBottomButtonsBar& bar() { return *app->engine().scenes().Find<PanelBottomButtonsBar>(); }
  // Preparing and showing are separate steps that finish over later frames, so each gets a few
  // frames before the next step or check.
  void Review(bool auto_show = false) {
    bar().PrepareReviewPlugin(auto_show);
    app->Frames(3);
    bar().StartReviewInfo();
    app->Frames(3);
  }
};

// An anonymous account sees the button only when it is forced, whatever the conditions say. A
// signed-in one ignores the forced flag: without the condition it sees the button, and with it
// only if not yet reviewed, with over 600 seconds and at least 2 sessions. So 600 s with 2
// sessions fails, as does 601 s with 1.
TEST_F(RateUs, TheButtonShowsByAccountAndPractice) {
  using enum eUserSigningType;
  const struct {
    eUserSigningType account;
    bool forced, conditioned, reviewed;
    int seconds, sessions;
    bool shown;
  } cases[] = {
      {Anonymous, false, false, false, 601, 2, false}, {Anonymous, true, true, true, 0, 0, true},
      {Google, false, false, true, 0, 0, true},        {Google, true, true, false, 600, 2, false},
      {Google, false, true, false, 601, 1, false},     {Google, false, true, true, 601, 2, false},
      {Apple, false, true, false, 601, 2, true},
  };
  for (const auto& it : cases) {
    Stats().EnumUserSigningType = it.account;
    Stats().IsReviewSubmitedProbably = it.reviewed;
    Practise(it.seconds, it.sessions);
    bar()._forceShowRateButton = it.forced;
    bar()._showRateButtonOnlyIfConditionMet = it.conditioned;
    // Raised after the fields and statistics are set, since this event makes the bar decide again.
    CloudManager::Instance->OnInitializeCloud.Raise(true);
    EXPECT_EQ(app->Reaches("RateUs"), it.shown) << "case " << &it - cases;
  }
}

TEST_F(RateUs, OnlyAnAcceptedPromptWithANetworkOpensTheStore) {
  Press("RateUs");
  Press("DialogCancel");
  EXPECT_THAT(Reported("Rateus"), ElementsAre(HasSubstr("welcome_2"), HasSubstr("cancel")));
  Press("RateUs");
  app->SetNetwork(false);
  Press("DialogOk");
  EXPECT_THAT(app->device().opened, IsEmpty());
  EXPECT_FALSE(Stats().IsReviewSubmitedProbably);

  // Pressed while offline, the button brings up the network notice; the prompt is reachable only
  // after the connection returns.
  Press("RateUs");
  EXPECT_TRUE(app->Shows("No network"));
  app->SetNetwork(true);
  WaitFor("DialogOk");
  Press("DialogOk");
  EXPECT_THAT(app->device().opened,
              ElementsAre("https://store.resonel.example/store/apps/details?id=example.resonel.app"));
  EXPECT_TRUE(Stats().IsReviewSubmitedProbably);
}

TEST_F(RateUs, OnADesktopTheReviewFallsBackToTheStoresPage) {
  // No store review service is provided here, so the bar opens the store page and, as nothing
  // proves a review, does not count one.
  GameState::Instance->ReviewType = 1;
  Review();
  EXPECT_THAT(app->device().opened, ElementsAre("market://details?id=example.resonel.app"));
  EXPECT_FALSE(Stats().IsReviewSubmitedProbably);
}

TEST_F(RateUs, AStoresReviewIsPreparedByItsTypeAndCountsOnceItWasShown) {
  const auto store = std::make_shared<ScriptedReview>();
  app->engine().Provide<StoreReview>(store);
  // Type and auto show must fit together: neither auto show with the initial type nor type 2
  // without auto show may reach the store.
  bar().PrepareReviewPlugin(/*autoShow=*/true);
  GameState::Instance->ReviewType = 2;
  bar().PrepareReviewPlugin(/*autoShow=*/false);
  EXPECT_EQ(store->requests, 0);

  store->request_error = 7;
  Review(/*auto_show=*/true);
  EXPECT_THAT(app->TakeErrors(), testing::Contains("review_info_error code 7"));
  EXPECT_FALSE(Stats().IsReviewSubmitedProbably);

  store->request_error = StoreReview::kNoError;
  Review(/*auto_show=*/true);
  EXPECT_TRUE(Stats().IsReviewSubmitedProbably);
  EXPECT_THAT(app->TakeErrors(), IsEmpty());
}

TEST_F(RateUs, ARestartEndsTheAppAndStartsTheProgramAgain) {
  // The fixture has already started the app once; the new time takes effect only with another
  // start.
  options.now = UtcTime(std::chrono::days(365));  // long ago, so that the alarm is due at once
  Start();
  const auto activity = std::make_shared<platform::DesktopActivity>();
  app->engine().Provide<platform::Activity>(activity);
  const std::vector<std::string> missing_program = {"resonel-no-such-program"};
  // No alarm is set yet, so the missing program is not launched and nothing is thrown. After the
  // restart the same call does try to launch it, and the exception is the evidence.
  EXPECT_NO_THROW(activity->KeepAlarm(missing_program));

  bar().RestartApp();
  app->Frames(1);
  EXPECT_FALSE(app->running());
  EXPECT_THROW(activity->KeepAlarm(missing_program), std::system_error);
}

}  // namespace
}  // namespace resonel

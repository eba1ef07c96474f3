/*
 * Drives the app through its welcome screen: the tests start it, tap, drag, switch the network and
 * let time pass, then compare the visible texts, reachable controls, current scene and reported
 * events. The fixture adds one helper to WelcomeRoute, whose app and options the tests use
 * directly. Values in options are changed before the Launch or Start that is meant to use them,
 * while GameState::Instance and CloudManager::Instance are touched after a start. Many checks come
 * in pairs around a moment, one just before a change is due and one just after, so the lengths of
 * the waits carry the meaning.
 */
#include "cloud/cloud_manager.h"
#include "engine/render/renderer.h"
#include "engine/render/surface.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "platform/files/disk_file_system.h"
#include "screens/welcome/welcome_manager.h"
#include "support/welcome_route.h"

namespace resonel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr char kHealthLink[] = "resonel://open?event=health";

class WelcomeJourney : public WelcomeRoute {
 protected:
  // Looks for the first line of the aphorism alone: "Be still\nSomeone" is searched as "Be still",
  // and a text without a line break is taken whole because find then gives npos. An empty aphorism
  // counts as not shown, so a quote that failed to load cannot pass.
  bool ShowsTodaysQuote() {
    const std::string& quote = GameState::Instance->Aphorism;
    return !quote.empty() && app->Shows(quote.substr(0, quote.find('\n')));
  }
};

TEST_F(WelcomeJourney, AFirstStartGreetsThenQuotesAndALaterVisitOnlyQuotes) {
  Launch();
  app->Wait(1.9);
  EXPECT_EQ(app->scene(), "SceneSplashscreen");
  EXPECT_TRUE(app->Shows("Resonel"));
  WaitFor("Continue");
  // The greeting must still be the whole text three seconds after Continue appears and be gone
  // after six, so the change to the quote may fall anywhere between the two checks.
  app->Wait(3);
  EXPECT_THAT(app->Texts(), ElementsAre("WELCOME", HasSubstr("Join living sound journeys"), "Continue"));
  app->Wait(3);
  EXPECT_TRUE(ShowsTodaysQuote());
  EXPECT_FALSE(app->Shows("WELCOME"));

  app->Tap("Continue");
  app->WaitForScene("SceneHome");
  app->Back();
  app->WaitForScene("SceneWelcome");
  EXPECT_TRUE(ShowsTodaysQuote());
  EXPECT_TRUE(app->Reaches("Continue"));
  // The welcome scene has been entered twice by now, but the app was launched once, and the report
  // follows the launch.
  EXPECT_THAT(Reported("ApplicationStart"), SizeIs(1));
  EXPECT_THAT(app->TakeErrors(), IsEmpty());
}

TEST_F(WelcomeJourney, AReturningUserIsGreetedOnlyWithACustomMessage) {
  Start();
  SignInWithGoogle();
  Start();
  app->Wait(1);
  EXPECT_TRUE(ShowsTodaysQuote());

  // The value uses single quotes, which strict JSON does not allow, so whatever reads this setting
  // has to accept them.
  app->SetRemoteConfig("custom_message", "{'active':'true','value':'A quiet new year','user_type':'all'}");
  options.now += std::chrono::days(1);  // a release build keeps the fetched configuration for a while
  Start();
  app->Wait(1);
  EXPECT_THAT(app->Texts(), ElementsAre("WELCOME", "A quiet new year", "Continue"));
}

TEST_F(WelcomeJourney, ThePagesReportHowLongEachWasReadAndMarkTheOnboarding) {
  Start();
  app->Wait(3);
  // A quick flick: 150 units in 0.1 seconds is 1500 a second. The five seconds waited after it
  // come back below as the duration of welcome_1, while the other two pages are matched by name
  // alone.
  app->Drag("WelcomePages", {-150, 0}, 0.1);
  app->Wait(5);
  EXPECT_TRUE(app->Shows("Twelve virtues"));
  TurnToLastPage();
  app->Tap("Continue");
  app->WaitForScene("SceneHome");

  EXPECT_THAT(Reported("SectionClose"),
              ElementsAre(HasSubstr("welcome_0"), R"({"section_name":"welcome_1","duration":5})",
                          HasSubstr("welcome_2")));
  using enum eOnboardingState;
  EXPECT_THAT(Stats().OnboardingHistory,
              testing::IsSupersetOf({SceneWelcome, FirstInteraction, About1, AboutComplete}));
}

TEST_F(WelcomeJourney, ASlowFirstDragMarksTheAboutPageToo) {
  Start();
  // Twice the distance of the flick above but slower, 300 units in 0.5 seconds or 600 a second.
  // ElementsAre also fixes the order of the marks and rules out AboutComplete, as the last page
  // was not reached.
  app->Drag("WelcomePages", {-300, 0}, 0.5);
  using enum eOnboardingState;
  EXPECT_THAT(Stats().OnboardingHistory, ElementsAre(SceneWelcome, FirstInteraction, About1));
}

TEST_F(WelcomeJourney, TheHiddenStatusLineCollectsTheCloudsNewsAndHidesAgainWhenAsked) {
  Start();
  WelcomeManager& welcome = *app->engine().scenes().Find<WelcomeManager>();
  // Emptied first so that the text compared below holds nothing from the start-up. Each entry
  // brings its own leading line break, which is why the expected lines begin with one.
  welcome._textConnectionStatus->SetText({});
  CloudManager::Instance->DebugMessageSend.Raise("Signing in");
  CloudManager::Instance->NodeLoaded.Raise("{}");
  welcome.OnUpdateNodeCompleted("");
  const std::string lines = "\nSigning in\nOnLoadNodeCompleted\n{}\nOnUpdateNodeCompleted";
  EXPECT_FALSE(app->Shows(lines));

  // The lines were collected while the object was inactive, so activating it is enough to show
  // them. Hiding is then due between 11.9 and 12.1 seconds after HidDebugLog.
  welcome._textConnectionStatus->object().SetActive(true);
  welcome.HidDebugLog();
  app->Wait(11.9);
  EXPECT_THAT(app->Texts(), Contains(lines));
  app->Wait(0.2);
  EXPECT_FALSE(app->Shows(lines));
}

TEST_F(WelcomeJourney, TheRightButtonFadesInAfterItsDelay) {
  Start();
  WelcomeManager& welcome = *app->engine().scenes().Find<WelcomeManager>();
  welcome.ShowRightButton(false, 0);
  app->Wait(kFade);
  EXPECT_FALSE(app->Reaches("NextPage"));

  welcome.ShowRightButton(true, /*delay=*/1);
  const ui::Visual& arrow = *welcome.RightButton->object().GetBelow<ui::Visual>();
  // At 0.9 seconds the delay of 1 is still running and the arrow is fully transparent. At 1.4 it
  // must be opaque, which leaves the fade at most 0.4 seconds.
  app->Wait(0.9);
  EXPECT_EQ(arrow.alpha(), 0);
  app->Wait(0.5);
  EXPECT_EQ(arrow.alpha(), 1);
}

TEST_F(WelcomeJourney, WithoutANetworkTheFirstStartWaitsBehindItsNotice) {
  Launch();
  app->SetNetwork(false);
  WaitFor("DialogCancel");
  app->Wait(5);
  EXPECT_TRUE(app->Shows("Resonel is designed to work offline."));
  EXPECT_TRUE(app->Shows(". "));
  // ElementsAre admits no further control, so nothing of the page behind the notice can be reached
  // while it is open.
  EXPECT_THAT(app->Controls(), ElementsAre("DialogOutside", "DialogCancel"));

  app->SetNetwork(true);
  app->Wait(0.3);
  EXPECT_TRUE(app->Shows("Network is fixed"));
  WaitFor("Continue");

  // The second half loses the network after a completed start. The notice raised by signUp then
  // offers "Later", unlike the one at start-up.
  TurnToLastPage();
  app->SetNetwork(false);
  Follow("signUp");
  EXPECT_THAT(app->Texts(), Contains("Later")) << "this notice does not exit the app";
}

TEST_F(WelcomeJourney, ANoticeLeftBehindNeitherClosesNorReplacesTheDialogOpenedAfterIt) {
  Start();
  SignInWithGoogle();
  TurnToLastPage();
  app->SetNetwork(false);
  Press("RateUs");
  Press("DialogCancel");
  app->SetNetwork(true);
  // The network is back before this dialog opens, so the cancelled rating request could resume
  // during the next three seconds and take its place. The test expects the deletion dialog and its
  // input to survive that.
  Follow("deleteAcc");
  app->Wait(3);
  EXPECT_TRUE(app->Shows("'delete permanently'"));
  EXPECT_FALSE(app->Shows("Make a good karma"));
  EXPECT_TRUE(app->Reaches("DialogInput"));

  // The same steps without a second dialog. They show that the rating request does outlive its
  // cancelled notice, so its absence above was due to the open dialog.
  Press("DialogCancel");
  app->SetNetwork(false);
  Press("RateUs");
  Press("DialogCancel");
  app->SetNetwork(true);
  app->Wait(2);
  EXPECT_TRUE(app->Shows("Make a good karma")) << "alone, the fix still follows the network";
}

TEST_F(WelcomeJourney, TheOfflineNoticeAwaitsAReturnFromTheHealthLinkAndExitsInGoodOrder) {
  Launch(kHealthLink);
  app->SetNetwork(false);
  WaitFor("WaysContinue");
  Press("WaysContinue");
  WaitFor("Back");
  app->Tap("Back");
  app->WaitForScene("SceneHome");
  // The network has been off since the launch, yet the linked scene ran its course. The notice is
  // awaited only on leaving SceneHome, and cancelling it here ends the app.
  app->Back();
  WaitFor("DialogCancel");
  Press("DialogCancel");
  EXPECT_FALSE(app->running());
  EXPECT_THAT(Reported("Application"), Contains(HasSubstr(R"("state":"quit")")));
}

TEST_F(WelcomeJourney, ALinksParametersCannotForgeALineOfTheLog) {
  const auto file = device.path() / "resonel.log";
  // Ends the logging to the file however the test is left, for instance by an exception during the
  // launch. After a normal run it repeats the KeepIn({}) below, so calling that twice has to be
  // harmless.
  const struct KeptLog {
    ~KeptLog() { Log::KeepIn({}); }
  } kept_log;
  Log::KeepIn(file);
  // The escapes stand for a line break (%0a), a NUL (%00) and the escape character (%1b). The log
  // is expected to spell them as the visible characters \n, \x00 and \x1b, all within one line.
  Launch("resonel://open?event=health%0a2027-01-03 00:00:00.000 Error: forged%00%1b[2J");
  app->Wait(10);
  Log::KeepIn({});

  const std::optional<std::string> log = platform::DiskFileSystem().Read(file);
  ASSERT_TRUE(log);
  EXPECT_THAT(
      *log,
      HasSubstr(R"(event ID from deep link: health\n2027-01-03 00:00:00.000 Error: forged\x00\x1b[2J)"));
  EXPECT_EQ(log->find('\0'), log->npos);
  EXPECT_EQ(log->find('\x1b'), log->npos);
  // The forged text may appear in the log, just not at the beginning of a line, where it would
  // read as an entry of its own.
  EXPECT_THAT(*log, Not(testing::ContainsRegex("(^|\n)2027-01-03 00:00:00.000 Error")));
}

TEST_F(WelcomeJourney, TheHealthLinkJumpsOnceAndKeepsTheOtherSettingsHoweverSlowTheStart) {
  Start();
  SignInWithGoogle();
  // The round without latency has to come first, because the slow one sets options.first_scene and
  // nothing here sets it back.
  for (const double latency : {0.0, 10.0}) {
    SCOPED_TRACE(latency);
    GameState::Instance->Virtues = {0, 0, 0, 1};
    GameState::Instance->MeditationTimer = 900;
    // Without the splash screen's head start, the jump comes before a slow start-up has loaded anything.
    if (latency > 0) options.first_scene = "SceneWelcome";
    Launch(kHealthLink);
    app->SetLatency(latency);
    app->WaitForScene("SceneMeditation");
    EXPECT_EQ(GameState::Instance->start_up.has_value(), latency == 0);
    WaitFor("WaysContinue");
    // Checking the settings only after the start-up matters in the slow round: data that loads
    // after the jump must not undo the chosen virtue or the timer.
    app->WaitUntil([] { return GameState::Instance->start_up.has_value(); }, 60);
    EXPECT_THAT(GameState::Instance->Virtues, ElementsAre(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(GameState::Instance->MeditationTimer, 900);
    EXPECT_EQ(app->StoredSettings()["MeditationTimer"], 900);

    Press("WaysContinue");
    WaitFor("Back");
    EXPECT_TRUE(app->Shows("HEALTH"));
    app->Tap("Back");
    app->WaitForScene("SceneHome");
    app->Back();
    app->WaitForScene("SceneWelcome");
    // Gives a second jump time to happen; Continue is within reach only if the app stayed on the
    // welcome screen.
    app->Wait(2);
    EXPECT_TRUE(app->Reaches("Continue"));
    EXPECT_THAT(Reported("ApplicationStart"), SizeIs(1));
  }
}

TEST_F(WelcomeJourney, AScreenAtRestAsksForNoFrames) {
  Start();
  TurnToLastPage();
  app->Wait(8);
  render::OffscreenSurface surface(options.size);
  // A newly attached surface needs one frame to have any content. A count above one after two
  // seconds means that something on the resting screen still asks for redraws.
  render::Renderer::Current().Attach(surface);
  app->Wait(2);
  EXPECT_EQ(render::Renderer::Current().frames_drawn(), 1);
}

TEST_F(WelcomeJourney, EveryControlIsWithinReachOnEveryScreenShape) {
  const std::pair<glm::ivec2, float> screens[] = {{{360, 640}, 40}, {{450, 975}, 60}, {{768, 1024}, 0}};
  for (const auto& [size, notch] : screens) {
    SCOPED_TRACE(size.x);
    options.size = size;
    // The lower inset is half the upper one, so the three shapes give 40 and 20, 60 and 30, and
    // none.
    options.insets = {.top = notch, .bottom = notch / 2};
    Start();
    TurnToLastPage();
    EXPECT_THAT(app->Controls(), testing::IsSupersetOf({"RateUs", "PreviousPage", "Continue"}));
    Follow("signUp");
    EXPECT_THAT(app->Controls(), testing::UnorderedElementsAre("SignInGoogle", "SignInLater", "SignInClose"));
  }
}

}  // namespace
}  // namespace resonel

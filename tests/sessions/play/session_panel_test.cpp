/*
 * Works the session screen through its buttons, as a player would, and checks the panel, the
 * controller, the shared state and the reported events against each other. A typical test opens
 * the screen, plays to a given moment, pauses, and looks at which controls can be reached. Several
 * tests aim at a moment when a panel is still changing, or at the last seconds of a session, so
 * their odd-looking times are deliberate.
 */
#include "core/helpers/global_methodes.h"
#include "sessions/play/spawner.h"
#include "support/session_test.h"

namespace resonel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using SessionPanel = SessionTest;

TEST_F(SessionPanel, ATapMovesTheLengthToAWholeMinuteWithinItsBounds) {
  Open();
  // Odd seconds are dropped first, then a minute is added or taken, then the result is held
  // between 60 and 21600. So 150 becomes 120 and ends at 60, and 90 goes up to 120 rather than
  // 180.
  const struct {
    int before;
    const char* button;
    int after;
  } cases[] = {{120, "Longer", 180}, {120, "Shorter", 60}, {90, "Longer", 120},     {90, "Shorter", 60},
               {150, "Shorter", 60}, {60, "Shorter", 60},  {21600, "Longer", 21600}};
  for (const auto& [before, button, after] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", before, button));
    panel().sessionTime = before;
    app.Tap(button);
    EXPECT_EQ(state().MeditationTimer, after);
    EXPECT_EQ(controller().counterDownTime, after);
    EXPECT_TRUE(app.Shows(GlobalMethodes::TimeInSecondsToTimeFormatStringNoSeconds(after)));
  }
}

TEST_F(SessionPanel, AHoldRepeatsInGrowingStepsUpToTheBounds) {
  Open();
  // The steps grow by a minute each time: 10 gives 11, 13, 16, 20. From a broken minute the first
  // step only reaches the next whole one, so 1230 seconds gives 20, and then 19, 17, 14.
  const struct {
    int before;
    const char* button;
    std::vector<int> minutes;
  } cases[] = {{600, "Longer", {11, 13, 16, 20}},
               {90, "Longer", {2, 3, 5, 8}},
               {1200, "Shorter", {19, 17, 14, 10}},
               {1230, "Shorter", {20, 19, 17, 14}}};
  for (const auto& [before, button, minutes] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", before, button));
    panel().sessionTime = before;
    std::vector<int> shown;
    // Records each change while the button is held. The exchange returns the previous value and
    // stores the current one, so the minute pushed is the new one.
    const Tween watch = Tween::Progress(panel(), 10, [&, last = before](float) mutable {
      if (std::exchange(last, panel().sessionTime) != panel().sessionTime) shown.push_back(last / 60);
    });
    app.Hold(button, 1);
    watch.Stop();
    // Drops repeats beyond those listed; if there were too few, the added zeros make the
    // comparison fail.
    shown.resize(minutes.size());
    EXPECT_EQ(shown, minutes);
  }
  app.Hold("Longer", 5);
  EXPECT_EQ(state().MeditationTimer, 21600);
  app.Hold("Shorter", 5);
  EXPECT_EQ(state().MeditationTimer, 60);
  EXPECT_THAT(stats().OnboardingHistory, Contains(eOnboardingState::ScenePlayDurationEditedAuto));
}

TEST_F(SessionPanel, TheSettingsReachTheStateAndAreReported) {
  Open();
  app.Drag("Pace", {400, 0}, 0.3);
  EXPECT_EQ(state().Intensity, 1);

  const bool whoosh = state().WooshSoundOn;
  app.Tap("Whoosh");
  EXPECT_EQ(state().WooshSoundOn, !whoosh);
  EXPECT_THAT(TakeEvents("Woosh"), IsEmpty()) << "a newcomer's first change is an onboarding step only";
  app.Tap("Whoosh");
  EXPECT_THAT(TakeEvents("Woosh"), testing::SizeIs(1));

  app.Tap("SleepMode");
  WaitForControl("DialogOk");
  EXPECT_TRUE(app.Shows("No light mode"));
  app.Tap("DialogOk");
  app.Wait(1);
  // The two taps switch the mode off and on again. Together with the first tap that makes three
  // events, but the notice and the onboarding step must each occur once.
  app.Tap("SleepMode");
  app.Tap("SleepMode");
  app.Wait(1);
  EXPECT_FALSE(app.Shows("No light mode"));
  EXPECT_TRUE(state().SleepMode);
  EXPECT_EQ(state().SleepPopupShownCounter, 1);
  EXPECT_THAT(TakeEvents("SleepMode"), ElementsAre(HasSubstr("on"), HasSubstr("off"), HasSubstr("on")));
  EXPECT_EQ(std::ranges::count(stats().OnboardingHistory, eOnboardingState::ScenePlaySleepModeClick), 1);
}

TEST_F(SessionPanel, ANewcomerLeavesALongPauseOnlyByClosing) {
  Open();
  PlayFor(5);
  EXPECT_THAT(app.Controls(), ElementsAre("PauseArea"));
  Pause();
  EXPECT_THAT(app.Controls(), UnorderedElementsAre("Back", "Advice", "Shorter", "Longer", "Pace", "Whoosh",
                                                   "SleepMode", "Play"));
  PlayFor(21);
  Pause();
  // After the longer stretch Back has given way to Close, and the two length buttons are gone.
  EXPECT_THAT(app.Controls(), UnorderedElementsAre("Close", "Advice", "Pace", "Whoosh", "SleepMode", "Play"));
  EXPECT_THAT(app.Texts(), Contains(testing::MatchesRegex("00 : 01 : (39|40)")));
  // The sign-in may finish some time after the pause, so the test waits for it instead of checking
  // at once.
  app.WaitUntil([] { return stats().IsAnonymous(); });
}

TEST_F(SessionPanel, WithoutANetworkTheSignInWaitsForTheNextPause) {
  Open();
  app.SetNetwork(false);
  PlayFor(21);
  Pause();
  // The first pause would have been long enough, but it must not even try while offline. The
  // attempt has to come at the second pause, and only once.
  EXPECT_EQ(app.log().Count("Anonymous SignIn will be performed"), 0);
  app.SetNetwork(true);
  PlayFor(23);
  Pause();
  EXPECT_EQ(app.log().Count("Anonymous SignIn will be performed"), 1);
}

TEST_F(SessionPanel, ABackKeyJustAfterContinueLeavesAUsablePause) {
  Open();
  PlayFor(3);
  Pause();
  app.Tap("Play");
  // Short enough that the key arrives while the pause panel is still giving way to the session.
  app.Wait(0.1);
  app.Back();
  app.Wait(2);
  // The session must have ended up paused, and playing on to 6 seconds shows that the panel still
  // works.
  EXPECT_FALSE(app.Reaches("PauseArea"));
  PlayFor(6);
}

TEST_F(SessionPanel, AnEndJustAfterContinueLeavesAUsableFinishPanel) {
  state().MeditationTimer = 60;
  Open();
  // Leaves 0.3 seconds of the 60, so the session ends right after Play is tapped. No control of
  // the pause panel may remain beside the finish button.
  PlayFor(59.7);
  Pause();
  app.Tap("Play");
  app.Wait(2);
  EXPECT_THAT(app.Controls(), ElementsAre("FinishClose"));
}

TEST_F(SessionPanel, NoGemStartsInTheLastSevenSecondsAndTheClockStopsAtZero) {
  state().MeditationTimer = 60;
  Open();
  // The change is due at 53 seconds, 60 less 7, and is checked half a second to either side.
  PlayFor(52.5);
  EXPECT_TRUE(controller().spawner->Activated);
  WaitForSessionTime(53.5);
  EXPECT_FALSE(controller().spawner->Activated) << "seven seconds before the end, not six";
  WaitForControl("FinishClose");
  EXPECT_TRUE(app.Shows("00 : 00 : 00"));
}

TEST_F(SessionPanel, TheClockDoesNotDriftAtTheEndOfSixHours) {
  state().MeditationTimer = 21600;
  Open();
  PlayFor(1);
  TiltManager& session = controller();
  // Jumps far into the session instead of playing for hours. A float near 20000 moves in steps of
  // about 0.002, so summing frame times in one would miss the tolerance of 0.001.
  session.meditationTimer = session.counterDownTime = 20000;
  app.Wait(10);
  EXPECT_NEAR(session.meditationTimer, 20010, 0.001);
  EXPECT_NEAR(session.counterDownTime, 19990, 0.001);
}

TEST_F(SessionPanel, TheTotalGainsASecondForEachSecondOfEvenFrames) {
  Open();
  PlayFor(100.5);
  // The half second played beyond 100 must not be counted.
  EXPECT_EQ(stats().MeditationTimeTotal, 100);
}

TEST_F(SessionPanel, TheAdviceOpensAndCloses) {
  Open();
  app.Tap("Advice");
  app.Wait(0.6);
  // While the advice is open, nothing of the panel beneath it can be reached.
  EXPECT_THAT(app.Controls(), ElementsAre("AdviceContinue"));
  app.Tap("AdviceContinue");
  app.Wait(0.6);
  EXPECT_TRUE(app.Reaches("Play"));
}

}  // namespace
}  // namespace resonel

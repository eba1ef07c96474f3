/*
 * Checks what the stats derive from the onboarding log and how they change. The log is an ordered
 * list of states; the questions about progress are answered from it, and adding a state may be
 * refused or reported to analytics. Further tests cover the bounded total and the sign-in forced
 * at the start, which also depends on whether a user is signed in.
 */
#include "core/record/player_stats.h"

#include "analytics/analytics_manager.h"
#include "platform/backend/auth.h"
#include "support/analytics_recorder.h"
#include "support/driver.h"
#include "support/engine_test.h"

namespace resonel {
namespace {

using enum eOnboardingState;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using PlayerStatsTest = EngineTest;

TEST_F(PlayerStatsTest, TellsFromTheLogHowFarThePlayerHasCome) {
  // The answers are independent of each other: 49 alone finishes the onboarding without a valid
  // session, while 40 with 37 has the session but is not finished. Entries also affect one
  // another: 40 counts as anonymous with 37 after it, but not with 42.
  const struct {
    std::vector<int> log;
    bool finished, anonymous, valid_session;
  } cases[] = {
      {{}, false, false, false},       {{40, 18, 34}, true, true, true}, {{42, 50, 17}, true, false, true},
      {{42, 18}, false, false, false}, {{40, 37}, false, true, true},    {{50, 38}, false, false, true},
      {{49}, true, false, false},      {{40, 42}, false, false, false},
  };
  for (const auto& [numbers, finished, anonymous, valid_session] : cases) {
    SCOPED_TRACE(testing::PrintToString(numbers));
    PlayerStats stats;
    for (const int number : numbers) stats.OnboardingHistory.push_back(eOnboardingState(number));
    EXPECT_EQ(stats.IsOnboardingFinished(), finished);
    EXPECT_EQ(stats.IsOnboardingSignedAnonymously(), anonymous);
    EXPECT_EQ(stats.IsOnboardingHasFinishValidSession(), valid_session);
    // The current state is the last entry, not the highest number; an empty log gives Empty.
    EXPECT_EQ(stats.EnumCurrentOnboardingState(), numbers.empty() ? Empty : eOnboardingState(numbers.back()));
  }
}

TEST_F(PlayerStatsTest, AppendsAndReportsAStateUnlessASwitchForbidsIt) {
  const auto analytics = std::make_shared<AnalyticsRecorder>();
  engine.Provide<platform::AnalyticsClient>(analytics);
  NewObject().Add<AnalyticsManager>();
  PlayerStats stats;
  stats.oTimeStamp = Stamp::At(5);

  EXPECT_TRUE(stats.OnboardingHistoryStateAdd(SceneHome, false, false));
  // The first switch refuses a state that the log already holds. With it off, the same state is
  // appended again below.
  EXPECT_FALSE(stats.OnboardingHistoryStateAdd(SceneHome, true, false));
  EXPECT_TRUE(stats.OnboardingHistoryStateAddNoAnalytics(SceneHome, false, true));
  EXPECT_TRUE(stats.OnboardingHistoryStateAddNoAnalytics(FinishedAsOldUser, false, false));
  Wait(10);
  // The second switch refuses any state once the onboarding is finished, which the entry before
  // the wait has brought about. It let SceneHome through earlier, and the next call passes because
  // it is off.
  EXPECT_FALSE(stats.OnboardingHistoryStateAdd(PlayStart, 30, false, true));
  EXPECT_TRUE(stats.OnboardingHistoryStateAdd(PlayStart, 45, true, false));

  EXPECT_THAT(stats.OnboardingHistory, ElementsAre(SceneHome, SceneHome, FinishedAsOldUser, PlayStart));
  // Refused states and those added without analytics leave no event. The duration is the one
  // passed in, not the 10 seconds waited.
  EXPECT_THAT(analytics->events,
              ElementsAre(HasSubstr("SceneHome"), AllOf(HasSubstr("PlayStart"), HasSubstr("duration=45"))));
  // Appending does not touch the section's own stamp.
  EXPECT_EQ(stats.lTimeStamp(), 5);
}

TEST(PlayerStatsTotal, StopsAtTheMostItCanHold) {
  // The largest total that the cloud may hold, and the smallest, with a session's minute.
  const std::pair<int, int> cases[] = {
      {0, 60}, {INT32_MAX, INT32_MAX}, {INT32_MAX - 30, INT32_MAX}, {-90, 0}};
  for (const auto& [before, after] : cases) {
    PlayerStats stats;
    stats.MeditationTimeTotal = before;
    // The sum must not be formed in 32 bits before the check, as INT32_MAX plus 60 would overflow.
    // At the lower end -90 plus 60 is -30, which is lifted to 0.
    stats.AddToTotal(60);
    EXPECT_EQ(stats.MeditationTimeTotal, after) << before;
  }
}

TEST(PlayerStatsSignIn, IsForcedOnlyOnAnAccountsRecordWithoutAUser) {
  Driver driver({.scene = [](Object&) {}});
  PlayerStats stats;
  stats.EnumUserSigningType = eUserSigningType::Anonymous;
  EXPECT_FALSE(stats.ForceUserSigninOnAppStart());
  stats.EnumUserSigningType = eUserSigningType::Google;
  // The record names an account but nobody is signed in, so a sign-in is due. An anonymous record
  // needs none.
  EXPECT_TRUE(stats.ForceUserSigninOnAppStart());

  const AnyTask sign_in = Service<platform::Auth>().SignInAnonymously();
  // The sign-in finishes only while the driver keeps running, so the check has to wait for it.
  driver.WaitUntil([&] { return sign_in.Completed(); });
  // A signed-in user of whatever kind is enough: this one is anonymous, while the record still
  // says Google.
  EXPECT_FALSE(stats.ForceUserSigninOnAppStart());
}

}  // namespace
}  // namespace resonel

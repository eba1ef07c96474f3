/*
 * Calls the onboarding recorder's methods directly and reads the event lines they leave. The app
 * is 30 seconds old when the recorder's scene is made and 45 when a test begins, so times since
 * the scene read 15 and times since the start of the app read 45.
 */
#include "screens/navigation/onboarding_manager.h"

#include <gmock/gmock.h>

#include "content/managers.h"
#include "core/state/game_state.h"
#include "support/driver.h"

namespace resonel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class OnboardingManagerTest : public testing::Test {
 protected:
  static DriverOptions Options() {
    DriverOptions options;
    options.scene = content::AddManagers;
    return options;
  }

  // The recorder's scene opens 30 s after the app.
  OnboardingManagerTest() {
    app.Wait(30);
    recorder = app.engine().scenes().Create("Recorder").Add<OnboardingManager>();
    app.Wait(15);
  }

  std::vector<std::string> Steps() { return app.TakeEventLines("Onboarding"); }

  Driver app{Options()};
  Ref<OnboardingManager> recorder;
};

TEST_F(OnboardingManagerTest, RecordsEachFirstInteractionOnceWithTheScenesAge) {
  recorder->OnboardingFirstInteractionButtonContinue();
  recorder->OnboardingFirstInteractionButtonRight();
  // Going to the background is itself an interaction: it uses up the one of the home scene, so the
  // sleep button after it leaves no line, just as the right button came too late for the first.
  app.Background();
  recorder->OnboardingHomeSceneFirstInteractionButtonSleep();
  EXPECT_THAT(Steps(), ElementsAre(R"(Onboarding {"step_id":"FirstInteraction","time_since_scene_start":15,)"
                                   R"("caller_name":"button_continue"})",
                                   R"(Onboarding {"step_id":"SceneHomeFirstInteraction",)"
                                   R"("time_since_scene_start":15,"caller_name":"app_paused"})"));
}

TEST_F(OnboardingManagerTest, ADisabledRecorderDoesNotHearThePause) {
  recorder->SetEnabled(false);
  app.Background();
  EXPECT_THAT(Steps(), IsEmpty());
}

TEST_F(OnboardingManagerTest, AfterTheOnboardingOnlySignUpsAndPermittedStatesAreRecorded) {
  GameState::Instance->PlayerData->playerStats.OnboardingHistoryStateAddNoAnalytics(
      eOnboardingState::FinishedAsOldUser, true, true);
  recorder->_eOnboardingState = eOnboardingState::RateUs;
  recorder->_eLockedOnboardingState = eOnboardingState::About2;
  // With the onboarding finished, neither first interactions nor the current state leave a line;
  // the flag set further down lets the locked state through.
  recorder->OnboardingFirstInteractionButtonContinue();
  recorder->OnboardingHomeSceneFirstInteractionButtonBack();
  recorder->SendOnboardingAnalyticsEvent();
  EXPECT_THAT(Steps(), IsEmpty());

  recorder->_allowUpdateIfOnboardingFinished = true;
  recorder->SendLockedOnboardingAnalyticsEvent();
  // The anonymous sign-up is recorded once and not again after a full one, while both full
  // sign-ups leave a line.
  for (int i = 0; i < 2; ++i) recorder->OnSignUpAnonymous();
  for (int i = 0; i < 2; ++i) recorder->OnSignUp();
  recorder->OnSignUpAnonymous();
  EXPECT_THAT(Steps(), ElementsAre(HasSubstr("About2"), HasSubstr(R"("SignUpAnonymous","duration":45)"),
                                   HasSubstr(R"("SignUp")"), HasSubstr(R"("SignUp")")));
}

}  // namespace
}  // namespace resonel

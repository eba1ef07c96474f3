// Presses that come while something is still fading or gliding.

#include "sessions/home/home_manager.h"
#include "sessions/play/gem_particle.h"
#include "sessions/play/tilt_manager.h"
#include "support/welcome_route.h"

namespace resonel {
namespace {

// The app is started before each test, and TearDown fails the test if errors remain, so a press
// that breaks something behind the screen is caught too.
class Haste : public WelcomeRoute {
 protected:
  void SetUp() override { Start(); }
  void TearDown() override { EXPECT_THAT(app->TakeErrors(), testing::IsEmpty()); }

  // A second passes after each tap, in which the scene settles. The tests use this for the way
  // there, and bare taps for presses that have to land in mid-motion.
  void Walk(std::initializer_list<const char*> controls) {
    for (const char* control : controls) {
      WaitFor(control);
      app->Tap(control);
      app->Wait(1);
    }
  }
};

TEST_F(Haste, TheSignInPanelIsReopenedWhileItFadesAway) {
  TurnToLastPage();
  Follow("signUp");
  app->Tap("SignInLater");
  app->TapLink("signUp");
  app->Wait(1);
  EXPECT_TRUE(app->Reaches("SignInLater"));
}

TEST_F(Haste, MeditateStartsTheSessionOfItsOwnPageWhileThePagesGlide) {
  Walk({"Continue", "GoVirtues"});
  app->Tap("GoAffirmation");
  // No time passes after the tap on GoAffirmation, so Meditate is pressed on the virtues page as
  // it glides away, and that page must count, not the one ahead.
  app->Tap("Meditate");
  app->WaitForScene("SceneMeditation");
  EXPECT_EQ(GameState::Instance->SceneHomeScrollIndex, HomeManager::kVirtuesPage);
}

TEST_F(Haste, AnExplanationOpenedWhileThePagesGlideCanBeClosed) {
  Walk({"Continue", "GoChakras"});
  app->Tap("GoAffirmation");
  app->Wait(0.15);
  app->Tap("InfoChakras");
  app->Wait(1);
  EXPECT_FALSE(app->Reaches("EditAffirmation"));
  Walk({"InfoChakras", "Meditate"});
  EXPECT_EQ(GameState::Instance->SceneHomeScrollIndex, HomeManager::kChakrasPage);
}

TEST_F(Haste, MeditateStartsNothingOnceTheLastChoiceIsTakenBack) {
  Walk({"Continue", "GoVirtues"});
  // Virtue0 was on already, so this tap leaves no virtue chosen.
  app->Tap("Virtue0");
  app->Tap("Meditate");
  app->Wait(1);
  EXPECT_EQ(app->scene(), "SceneHome");
  Walk({"Virtue1", "Meditate"});
  EXPECT_EQ(app->scene(), "SceneMeditation");
}

TEST_F(Haste, AClosedSessionIgnoresLateGemsAndTheBackground) {
  Walk({"Continue", "GoChakras", "Meditate", "WaysContinue", "Play"});
  app->Wait(25);
  Walk({"PauseArea", "Close"});
  WaitFor("FinishClose");
  app->Tap("FinishClose");

  // Made by hand after the close, this gem hits a manager whose session is over.
  Object& gem = app->engine().scenes().Create("Gem");
  gem.Add<GemParticle>();
  app->engine().scenes().Find<TiltManager>()->OnHit(gem);
  app->Background();
  EXPECT_THAT(app->TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace resonel

// What the player has done is kept when the app is killed before it can go to the background.

#include "support/cloud_test.h"

namespace resonel {
namespace {

using enum eOnboardingState;
using testing::IsSupersetOf;

class Kill : public CloudTest {
 protected:
  // With no scene named, a run begins where Continue is the first control to press.
  Kill() { options.scene = nullptr; }

  void WriteAffirmation(const std::string& text) {
    Press("Continue");
    if (app().Reaches("SignInLater")) Press("SignInLater");
    Press("GoAffirmation");
    Press("EditAffirmation");
    app().Type(text);
    app().Wait(1);
  }
  // Gives an empty log when the cloud holds no array there, so a missing log fails an expectation
  // instead of the reading.
  std::vector<int> CloudLog() {
    std::vector<int> log;
    const platform::Json rows = app().Cloud()["ps"]["OH"];
    if (!rows.IsArray()) return log;
    for (const platform::Json& row : rows.AsArray()) log.push_back(row.AsInt());
    return log;
  }
};

TEST_F(Kill, TheAffirmationJustWrittenIsKept) {
  for (const bool network : {true, false}) {
    SCOPED_TRACE(network ? "online" : "offline");
    Launch();
    SignInAnonymously();
    app().Quit();

    Open().SetNetwork(network);
    Start();
    const std::string text = network ? "I am calm" : "I am patient";
    WriteAffirmation(text);
    // No Quit comes before this, so the run that took the text is cut off, and the text must come
    // from what was already on the device.
    Open().SetNetwork(network);
    Start();
    EXPECT_EQ(record().messaging.Value, text);

    app().SetNetwork(true);
    Launch();
    EXPECT_EQ(record().messaging.Value, text);
    EXPECT_EQ(app().Cloud()["me"]["V"], text);
  }
}

TEST_F(Kill, TheOnboardingOfAFinishedSessionIsKeptOnTheDeviceAndInTheCloud) {
  Launch();
  SignInAnonymously();
  GameState::Instance->MeditationTimer = 60;
  Press("Continue");
  Press("DeepSleep");
  app().WaitUntil([&] { return app().Reaches("WaysContinue") || app().Reaches("Play"); });
  if (app().Reaches("WaysContinue")) Press("WaysContinue");
  Press("Play");
  // Cut before the session ends, so its finish can reach the device but not the cloud.
  app().SetNetwork(false);
  // The limit of 90 seconds leaves room for the session of 60 set above.
  app().WaitUntil([&] { return app().Reaches("FinishClose") || app().Reaches("FinishBack"); }, 90);
  app().Wait(1);
  const std::vector<int> finished{static_cast<int>(PlayFinish), static_cast<int>(SceneFinishShow)};

  Open().SetNetwork(false);
  Start();
  EXPECT_TRUE(record().playerStats.IsOnboardingFinished());
  app().Quit();

  // The second run shows that the finished steps also outlast a start that merges with a cloud
  // that already has them.
  for (int run = 0; run < 2; ++run) {
    Launch();
    EXPECT_TRUE(record().playerStats.IsOnboardingFinished());
    Meditate(30);
    app().Background();
    app().Wait(2);
    EXPECT_THAT(CloudLog(), IsSupersetOf(finished));
    app().Quit();
  }
}

}  // namespace
}  // namespace resonel

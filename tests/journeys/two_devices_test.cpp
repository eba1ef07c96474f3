// Two devices of one account that meet after each has been offline for a while.

#include "support/cloud_test.h"

namespace resonel {
namespace {

class TwoDevices : public CloudTest {
 protected:
  // Both devices are signed in to one account, and the phone has meditated for two minutes.
  void SetUpAccount() {
    for (const Gadget gadget : {kPhone, kTablet}) {
      Launch(gadget);
      SignInWithGoogle();
      if (gadget == kPhone) Meditate(120);
      app().Quit();
    }
  }
  // A start without the network.
  void LaunchOffline(Gadget gadget) {
    Open(gadget).SetNetwork(false);
    Start();
  }
  static int SecondsIn(const Lengths& history) {
    int seconds = 0;
    for (const auto& [key, length] : history) seconds += length;
    return seconds;
  }
};

TEST_F(TwoDevices, SessionsMadeOfflineOnBothAreAllCountedOnceInTheTotal) {
  SetUpAccount();
  for (const Gadget gadget : {kPhone, kTablet}) {
    LaunchOffline(gadget);
    Meditate(120);
    app().Quit();
  }
  for (int meeting = 0; meeting < 3; ++meeting) {
    SCOPED_TRACE(meeting);
    for (const Gadget gadget : {kPhone, kTablet}) {
      Launch(gadget);
      if (meeting == 1 && gadget == kPhone) Meditate(60);
      app().Quit();
    }
    const int expected = meeting == 0 ? 360 : 420;
    for (const Gadget gadget : {kPhone, kTablet}) {
      Launch(gadget);
      EXPECT_EQ(SecondsIn(LocalHistory()), expected);
      EXPECT_EQ(record().playerStats.MeditationTimeTotal, expected);
      EXPECT_EQ(app().Cloud()["ps"]["M"], expected);
      app().Quit();
    }
  }
}

}  // namespace
}  // namespace resonel

// Two devices of one account that meet after each has been offline for a while.

#include "core/state/player.h"
#include "support/cloud_test.h"

namespace resonel {
namespace {

class TwoDevices : public CloudTest {
 protected:
  // Both devices are signed in to one account, and the phone has meditated for this long.
  void SetUpAccount(int phone_seconds = 120) {
    for (const Gadget gadget : {kPhone, kTablet}) {
      Launch(gadget);
      SignInWithGoogle();
      if (gadget == kPhone && phone_seconds > 0) Meditate(phone_seconds);
      app().Quit();
    }
  }
  // A start without the network.
  void LaunchOffline(Gadget gadget) {
    Open(gadget).SetNetwork(false);
    Start();
  }
  // From the welcome scene, on the shipped scenes.
  void WriteAffirmation(const std::string& text) {
    for (const char* control : {"Continue", "SignInLater", "GoAffirmation", "EditAffirmation"}) {
      app().WaitUntil([&] { return app().Reaches(control) || std::string_view(control) == "SignInLater"; });
      app().Wait(0.7);
      if (app().Reaches(control)) app().Tap(control);
    }
    app().Type(text);
    app().Wait(1);
  }
  // Each of these starts, in turn, holds `text` on the device and finds it in the cloud.
  void ExpectTheAffirmationAtEachStart(const std::string& text, std::initializer_list<Gadget> starts) {
    for (const Gadget gadget : starts) {
      Launch(gadget);
      EXPECT_EQ(record().messaging.Value, text) << gadget;
      EXPECT_EQ(app().Cloud()["me"]["V"], text) << gadget;
      app().Quit();
    }
  }
  // As the play scene ends a session. One too short for the history counts in the total alone, and logs
  // that it was left; a whole one logs its end and the finish scene, which completes the onboarding.
  void ShortSession(int seconds) {
    record().playerStats.MeditationTimeTotal += seconds;
    record().playerStats.oTimeStampUpdate();
    player::AddTimedStep(eOnboardingState::PlayCancel, seconds);
  }
  void WholeSession(int seconds) {
    Meditate(seconds);
    player::AddTimedStep(eOnboardingState::PlayFinish, seconds);
    player::AddClosingStep(eOnboardingState::SceneFinishShow);
  }
  void ExpectLoggedEverywhere(eOnboardingState step) {
    for (const Gadget gadget : {kPhone, kTablet, kPhone}) {
      Launch(gadget);
      EXPECT_THAT(OnboardingIn(app().RecordJson()), testing::Contains(static_cast<int>(step))) << gadget;
      EXPECT_THAT(OnboardingIn(app().Cloud()), testing::Contains(static_cast<int>(step))) << gadget;
      app().Quit();
    }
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

// Each follows the latest record within minutes, where the play scene would add it to that record.
TEST_F(TwoDevices, SessionsThatFollowOneRecordOnBothAreAllCounted) {
  SetUpAccount(/*phone_seconds=*/0);
  gap_between_runs = std::chrono::minutes(1);
  Launch(kPhone);
  MeditateSoonAfter(59);
  app().Quit();
  Launch(kTablet).SetRejecting(true);
  MeditateSoonAfter(89);
  app().Wait(1);
  Kill();
  Launch(kPhone);
  MeditateSoonAfter(39);
  app().Quit();

  for (const Gadget gadget : {kTablet, kPhone, kTablet}) {
    Launch(gadget);
    EXPECT_EQ(SecondsIn(LocalHistory()), 187) << gadget;
    EXPECT_EQ(SecondsIn(CloudHistory()), 187) << gadget;
    EXPECT_EQ(record().playerStats.MeditationTimeTotal, 187) << gadget;
    EXPECT_EQ(app().Cloud()["ps"]["M"], 187) << gadget;
    app().Quit();
  }
}

// A step that only one device's log holds, where the other's has completed the onboarding, is in the log
// of both and of the cloud once they have met.
TEST_F(TwoDevices, AStepLoggedOfflineStaysWhenTheOtherHasFinishedTheOnboarding) {
  SetUpAccount(/*phone_seconds=*/0);
  LaunchOffline(kPhone);
  ShortSession(5);
  app().Quit();
  Launch(kTablet);
  WholeSession(120);
  app().Quit();
  ExpectLoggedEverywhere(eOnboardingState::PlayCancel);
}

TEST_F(TwoDevices, AStepInTheCloudStaysWhenADeviceThatFinishedTheOnboardingSignsIn) {
  Launch(kTablet);
  SignInWithGoogle();
  ShortSession(5);
  app().Wait(1);
  ASSERT_THAT(OnboardingIn(app().Cloud()), testing::Contains(static_cast<int>(eOnboardingState::PlayCancel)));
  app().Quit();
  Launch(kPhone);
  WholeSession(120);
  SignInWithGoogle();
  app().Quit();
  ExpectLoggedEverywhere(eOnboardingState::PlayCancel);
}

TEST_F(TwoDevices, TheAffirmationWrittenLastStaysWhicheverDeviceWasOffline) {
  options.scene = nullptr;
  const struct {
    bool phone_is_later, offline_from_the_start;
  } cases[] = {{false, true}, {false, false}, {true, true}, {true, false}};
  SetUpAccount();
  for (const auto& [phone_is_later, offline_from_the_start] : cases) {
    SCOPED_TRACE(
        fmt::format("phone later {}, offline from the start {}", phone_is_later, offline_from_the_start));
    const std::string phone = fmt::format("Phone {}{}", phone_is_later, offline_from_the_start);
    const std::string tablet = fmt::format("Tablet {}{}", phone_is_later, offline_from_the_start);
    const auto write_on_the_tablet = [&] {
      Launch(kTablet);
      WriteAffirmation(tablet);
      app().Quit();
    };
    if (phone_is_later) write_on_the_tablet();
    if (offline_from_the_start) {
      LaunchOffline(kPhone);
    } else {
      Launch(kPhone).SetNetwork(false);
    }
    WriteAffirmation(phone);
    app().Quit();
    if (!phone_is_later) write_on_the_tablet();

    const std::string later = phone_is_later ? phone : tablet;
    ExpectTheAffirmationAtEachStart(later, {kPhone, kTablet, kPhone});
  }
}

// A text whose write the backend refused, with an answer too slow to reach the device before it quit or was
// killed, waits on the device; a later start must not send it again over the text that the other device wrote
// meanwhile.
TEST_F(TwoDevices, AnUnansweredAffirmationDoesNotLandOverALaterOne) {
  options.scene = nullptr;
  SetUpAccount();
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "killed" : "quit");
    const std::string earlier = fmt::format("Unanswered {}", killed);
    const std::string later = fmt::format("Written later {}", killed);
    Launch(kTablet).SetLatency(4);
    app().SetRejecting(true);
    WriteAffirmation(earlier);
    if (killed) {
      Kill();
    } else {
      app().Quit();
    }
    Launch(kPhone);
    WriteAffirmation(later);
    app().Quit();
    ExpectTheAffirmationAtEachStart(later, {kTablet, kPhone, kTablet});
  }
}

// A clock that runs ahead holds its text no longer than from when the cloud took it, also once it has been
// set right; a text from a clock a day slow counts as written a day before it was.
TEST_F(TwoDevices, AClockAheadHoldsItsAffirmationOnlyFromWhenTheCloudTookIt) {
  using std::chrono::days;
  options.scene = nullptr;
  SetUpAccount();
  clock_errors = {{kPhone, days(365)}, {kTablet, -days(1)}};
  gap_between_runs = days(3);
  for (const Gadget gadget : {kPhone, kTablet}) {
    Launch(gadget);
    WriteAffirmation(gadget == kPhone ? "Ahead" : "Slow, and later");
    app().Quit();
  }
  for (const bool set_right : {false, false, true}) {
    SCOPED_TRACE(set_right ? "set right" : "still ahead");
    if (set_right) clock_errors[kPhone] = days(0);
    ExpectTheAffirmationAtEachStart("Slow, and later", {kPhone, kTablet});
  }
}

// A text from a clock a year ahead, written offline, goes up whole where the cloud has lost the account's
// record. However soon after that the app is killed, the text counts as written when the cloud took it, not
// when the next start sends it again over the text that the tablet wrote in between.
TEST_F(TwoDevices, AClockAheadKilledAsItsTextGoesUpStillCountsFromThatUpload) {
  options.scene = nullptr;
  SetUpAccount();
  clock_errors = {{kPhone, std::chrono::days(365)}};
  int taken = 0;
  for (int tenths = 0; tenths <= 20; ++tenths) {
    SCOPED_TRACE(fmt::format("killed {} s after the start", tenths / 10.0));
    const std::string ahead = fmt::format("Ahead {}", tenths), later = fmt::format("Later {}", tenths);
    LaunchOffline(kPhone);
    WriteAffirmation(ahead);
    const std::string node = UserNode();
    app().Quit();
    Open(kPhone).SetNode(node, nullptr);
    app().Wait(tenths / 10.0);
    // Until the cloud has the text, its device's clock alone can say when it was written.
    if (app().Cloud()["me"]["V"] != ahead) {
      Kill();
      Launch(kPhone);
      app().Quit();
      continue;
    }
    ++taken;
    Kill();
    Launch(kTablet);
    WriteAffirmation(later);
    app().Quit();
    ExpectTheAffirmationAtEachStart(later, {kPhone, kTablet, kPhone});
  }
  EXPECT_GT(taken, 10);
}

// A text typed over another was written after it, whatever the clock of the device that typed it says: a day
// slow, the laptop types over the tablet's text, and the phone's older text, unsent till then, loses to it.
TEST_F(TwoDevices, ATextTypedOverAnotherOnASlowClockCountsAsLaterThanIt) {
  options.scene = nullptr;
  SetUpAccount();
  clock_errors = {{kLaptop, -std::chrono::days(1)}};
  LaunchOffline(kPhone);
  WriteAffirmation("Older, unsent");
  app().Quit();
  Launch(kTablet);
  WriteAffirmation("Seen by the laptop");
  app().Quit();
  Launch(kLaptop);
  SignInWithGoogle();
  ASSERT_EQ(record().messaging.Value, "Seen by the laptop");
  WriteAffirmation("Typed last");
  app().Quit();
  ExpectTheAffirmationAtEachStart("Typed last", {kPhone, kTablet, kLaptop, kPhone});
}

// A start that reads the tablet's text sends the section back, with the server's stamp of that text. Refused,
// with the answer lost to the network, that write waits in the outbox; at a later start it must not date the
// tablet's next text back to then, below a text that the phone wrote offline in between.
TEST_F(TwoDevices, ASectionLeftUnansweredDoesNotDateALaterTextBack) {
  options.scene = nullptr;
  SetUpAccount();
  Launch(kTablet);
  WriteAffirmation("First, on the tablet");
  app().Quit();
  Open(kPhone).SetLatency(1.2);
  app().SetRejecting(true);
  app().WaitUntil([&] { return record().messaging.Value == "First, on the tablet"; });
  app().SetNetwork(false);
  app().Wait(3);
  Kill();
  LaunchOffline(kPhone);
  WriteAffirmation("Second, on the phone offline");
  app().Quit();
  Launch(kTablet);
  WriteAffirmation("Third, on the tablet");
  app().Quit();
  ExpectTheAffirmationAtEachStart("Third, on the tablet", {kPhone, kTablet, kPhone});
}

}  // namespace
}  // namespace resonel

/*
 * Plays whole sessions through the app's own controls, in app time, and checks the sound, the
 * stored history and the reported events against each other. The fixture taps through to the home
 * scene, OpenBy goes on to the play scene, and each test then plays, pauses, leaves or replays.
 * State that shapes a session, such as its length or sleep mode, is set before OpenBy. A second
 * fixture restarts the app day after day to follow the closing texts, and a parameterised one
 * measures a long session at three intensities.
 */
#include "support/session_test.h"

#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "engine/render/surface.h"
#include "engine/ui/label.h"
#include "sessions/play/gem_particle.h"
#include "support/sound_meter.h"
#include "support/welcome_route.h"

namespace resonel {
namespace {

using enum eOnboardingState;
using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Ceiling for SoundMeter::Click(): a stretch passes only when its reading stays below this.
constexpr double kNoClick = -80;

// The quote before the state is part of the match, so "pause" does not also accept "unpause".
auto InState(std::string state) { return HasSubstr(R"("state":")" + state + '"'); }
// The number must be followed by a comma or a closing brace, so 12 does not match 120. The doubled
// brace is fmt's escape for a single one.
auto With(std::string_view key, int value) {
  return testing::ContainsRegex(fmt::format(R"("{}":{}[,}}])", key, value));
}

class SessionJourney : public SessionTest {
 protected:
  SessionJourney() : SessionTest(DriverOptions()) {
    WaitForControl("Continue");
    app.Tap("Continue");
    app.WaitForScene("SceneHome");
  }

  // Presses its way from the home scene's first page to the play scene.
  void OpenBy(std::initializer_list<const char*> controls) {
    for (const char* control : controls) {
      app.Wait(1);
      app.Tap(control);
    }
    ArriveAtPlay();
  }

  // Listens on, and returns the measure of this stretch alone.
  SoundMeter Hear(double seconds) {
    SoundMeter meter;
    app.Listen(seconds, [&](std::span<const float> frames) { meter.Add(frames); });
    return meter;
  }

  // The sound levels of the gems launched, in their order, until the session has run this long.
  std::vector<int> LevelsOfGemsUntil(double session_time) {
    std::vector<int> levels;
    // Looks for one gem per frame, by the next number: with two levels noted it asks for
    // spawnedGem_3. A pair launched together is therefore read over two frames, and a gem that
    // vanished before its turn would stop the count there. The session must be playing, since only
    // its clock ends the loop.
    while (controller().meditationTimer < session_time) {
      app.Frames(1);
      if (Object* gem = app.engine().scenes().FindNamed(fmt::format("spawnedGem_{}", levels.size() + 1))) {
        levels.push_back(gem->GetBelow<GemParticle>()->SoundLevel);
      }
    }
    return levels;
  }
};

TEST_F(SessionJourney, AFirstSessionRunsToItsEnd) {
  OpenBy({"GoVirtues", "Meditate"});
  EXPECT_TRUE(app.Shows("HEALTH"));
  app.Tap("Shorter");
  app.Tap("Play");
  // Has to follow Play directly, because the search starts at gem 1. The single gem gives 2, the
  // pair 3 and 3, the miss 0.
  EXPECT_THAT(LevelsOfGemsUntil(18), ElementsAre(2, 3, 3, 0)) << "a single gem, a pair, a miss";
  EXPECT_TRUE(app.engine().display().keep_awake);

  // 18 seconds have been played, so 50 more leave some room beyond the end of the 60-second
  // session.
  WaitForControl("FinishClose", 50);
  app.Wait(2);
  EXPECT_TRUE(app.Shows("Do you feel before-after effect!?"));
  EXPECT_THAT(app.Controls(), ElementsAre("FinishClose"));
  // The stored length may come out a second over; the total and the finish event must then agree
  // with whichever value was stored.
  EXPECT_THAT(HistoryLengths(), ElementsAre(AnyOf(60, 61)));
  EXPECT_EQ(stats().MeditationTimeTotal, HistoryLengths()[0]);
  EXPECT_THAT(
      TakeEvents("Meditation"),
      ElementsAre(AllOf(InState("start"), With("duration", 60), HasSubstr("virtue"), HasSubstr("Health")),
                  AllOf(InState("finish"), With("meditation_time", HistoryLengths()[0]))));
  EXPECT_TRUE(stats().IsAnonymous());

  app.Tap("FinishClose");
  app.WaitForScene("SceneHome");
  // A finished session comes home to page index 3, whereas the early Back further down returns to
  // index 1.
  EXPECT_EQ(state().SceneHomeScrollIndex, 3);
  EXPECT_THAT(stats().OnboardingHistory,
              testing::IsSupersetOf({ScenePlay, ScenePlayDurationEdited, PlayStart, PlayFinish,
                                     SceneFinishShow, SceneFinishCloseClicked}));
  EXPECT_TRUE(stats().IsOnboardingFinished());
  EXPECT_THAT(HistoryLengths(), testing::SizeIs(1));
  // The events were taken before FinishClose, so this shows that closing the finish panel reports
  // nothing more about the session.
  EXPECT_THAT(TakeEvents("Meditation"), IsEmpty());
  EXPECT_FALSE(app.engine().display().keep_awake);
}

TEST_F(SessionJourney, APauseFadesTheSoundAndHoldsTheClock) {
  OpenBy({"PlayLastChakras"});
  PlayFor(14.5);
  app.Tap("PauseArea");
  // Sound is still heard in the first second after the tap, which tells a fade from a cut; the
  // next eight seconds must pass without a click before silence is demanded.
  EXPECT_GT(Hear(1).Rms(), -40);
  EXPECT_LT(Hear(8).Click(), kNoClick);
  EXPECT_LT(Hear(20).Peak(), -90);
  EXPECT_NEAR(controller().meditationTimer, 14.5, 0.1);
  // Only whole seconds count: 14.5 played are stored as 14, and the pause event below carries the
  // same figure.
  EXPECT_EQ(stats().MeditationTimeTotal, 14);

  app.Tap("Play");
  EXPECT_GT(Hear(15).Rms(), -40);
  // 14.5 before the pause plus the 15 just heard; the 29 seconds listened to while paused must not
  // appear.
  EXPECT_NEAR(controller().meditationTimer, 29.5, 0.2);
  EXPECT_THAT(TakeEvents("Meditation"),
              ElementsAre(InState("start"),
                          AllOf(InState("pause"), With("meditation_time", 14), With("counter", 105)),
                          AllOf(InState("unpause"), With("duration", 120), HasSubstr(R"("setting":["4"])"))));

  app.Back();
  app.Wait(7);
  EXPECT_TRUE(app.Reaches("Play"));
  EXPECT_GT(Hear(1).Rms(), -60) << "the back key pauses without a fade";
}

TEST_F(SessionJourney, TheBackgroundIsSilentKeepsTheTimeAndTakesNoneOfIt) {
  OpenBy({"PlayLastChakras"});
  PlayFor(25.5);
  // These 0.1 seconds count as play: 25.5 + 0.1, and one more second after the return, make the
  // 26.6 expected below.
  Hear(0.1);
  app.Background();
  EXPECT_LT(Hear(1).Click(), kNoClick);
  EXPECT_LT(Hear(5).Peak(), -200);
  EXPECT_THAT(HistoryLengths(), ElementsAre(25));
  // Together with the 1 and 5 seconds already listened to, this makes 600.2 seconds away, reported
  // as 600.
  app.Wait(594.2);
  app.Foreground();
  EXPECT_GT(Hear(1).Rms(), -40) << "the bowl rings on where it was";
  EXPECT_NEAR(controller().meditationTimer, 26.6, 0.1);
  EXPECT_THAT(TakeEvents("Meditation"),
              ElementsAre(InState("start"), InState("background"),
                          AllOf(InState("foreground"), With("time_in_background", 600))));
}

TEST_F(SessionJourney, APausedSessionSentToTheBackgroundKeepsItsTime) {
  OpenBy({"PlayLastChakras"});
  PlayFor(25.5);
  Pause();
  app.Background();
  app.Wait(1);
  // The time is stored on the way into the background, without waiting for a return, and as one
  // entry although the session was already paused.
  EXPECT_THAT(HistoryLengths(), ElementsAre(25)) << "the app may never come back";
  EXPECT_THAT(TakeEvents("Meditation"),
              ElementsAre(InState("start"), InState("pause"), InState("background")));
}

TEST_F(SessionJourney, AReplayJoinsTheSessionBeforeIt) {
  // Without this the finish panel offers a newcomer FinishClose alone, and the loop needs
  // FinishBack to replay.
  FinishOnboarding();
  state().MeditationTimer = 60;
  OpenBy({"PlayLastChakras"});
  std::vector<std::string> messages;
  for (int round = 0; round < 2; ++round) {
    app.Tap("Play");
    app.Wait(10);
    EXPECT_GT(Hear(20).Rms(), -35);
    // 30 of the 60 seconds are over by now, so a limit of 40 covers the rest.
    WaitForControl("FinishBack", 40);
    messages.push_back(panel().textMessage->text());
    app.Wait(16);
    EXPECT_LT(Hear(1).Peak(), -90);
    app.Tap("FinishBack");
    WaitForControl("Play");
    EXPECT_TRUE(app.Shows("00 : 01 : 00"));
  }
  EXPECT_NE(messages[0], messages[1]);
  app.Tap("Back");
  app.WaitForScene("SceneHome");
  // Both rounds share one entry of 60 or 61 seconds each, hence 120 to 122. The second round is
  // reported as a replay, not as another start.
  EXPECT_THAT(HistoryLengths(), ElementsAre(AllOf(testing::Ge(120), testing::Le(122))));
  EXPECT_THAT(TakeEvents("Meditation"),
              ElementsAre(InState("start"), InState("finish"), InState("replay"), InState("finish")));
}

TEST_F(SessionJourney, AReplayRingsItsStartBellAsTheFirstSessionDoes) {
  FinishOnboarding();
  state().MeditationTimer = 60;
  state().WooshSoundOn = false;
  OpenBy({"PlayLastChakras"});
  // The bell's A, second by second, over its first seconds; and no click meanwhile.
  const auto bell = [&] {
    std::vector<double> decibels;
    // One meter spans all five seconds, so a click on the border between two slices is caught too,
    // while each slice gets its own level.
    SoundMeter meter;
    for (int second = 0; second < 5; ++second) {
      std::vector<float> heard;
      app.Listen(1, [&](std::span<const float> frames) {
        heard.insert(heard.end(), frames.begin(), frames.end());
        meter.Add(frames);
      });
      // Amplitude at 440 Hz in decibels: 0.1 becomes -20. Equal differences then mean equal
      // ratios, however far the bell has died away.
      decibels.push_back(20 * std::log10(AmplitudeAt(heard, 440)));
    }
    EXPECT_LT(meter.Click(), kNoClick);
    return decibels;
  };
  app.Tap("Play");
  const std::vector<double> first = bell();
  // Late, once the last session has fallen silent, and early, while it still rings.
  for (const double wait : {16.0, 1.0}) {
    // Only the bell's five seconds have been heard, so about 55 of the session remain within this
    // limit.
    WaitForControl("FinishBack", 70);
    app.Wait(wait);
    app.Tap("FinishBack");
    WaitForControl("Play");
    app.Tap("Play");
    const std::vector<double> replay = bell();
    for (size_t second = 0; second < first.size(); ++second) {
      EXPECT_NEAR(replay[second], first[second], 3) << "second " << second << " after " << wait;
    }
  }
}

TEST_F(SessionJourney, GoingBackEarlyStoresNothingAndReturnsToTheSamePage) {
  OpenBy({"GoVirtues", "Meditate"});
  PlayFor(12.5);
  Pause();
  app.Tap("Back");
  app.WaitForScene("SceneHome");
  EXPECT_EQ(state().SceneHomeScrollIndex, 1);
  EXPECT_THAT(HistoryLengths(), IsEmpty());
  // 12.5 seconds are reported as 12 in the cancel event, though the history stays empty.
  EXPECT_THAT(TakeEvents("Meditation"), Contains(AllOf(InState("cancel"), With("meditation_time", 12))));
  EXPECT_THAT(stats().OnboardingHistory,
              testing::IsSupersetOf({PlayPause, PlayCancel, ScenePlayBackClicked}));
}

TEST_F(SessionJourney, ANewcomerWhoClosesEarlyKeepsTheTime) {
  OpenBy({"PlayLastChakras"});
  PlayFor(45.5);
  Pause();
  app.Tap("Close");
  WaitForControl("FinishClose");
  EXPECT_THAT(TakeEvents("Onboarding"),
              Contains(AllOf(HasSubstr("PlayPrematureFinish"), With("duration", 45))));
  app.Tap("FinishClose");
  app.WaitForScene("SceneHome");
  EXPECT_THAT(HistoryLengths(), ElementsAre(45));
  // Start and pause were reported earlier and went when the Onboarding events were taken, as that
  // call clears the other names too. The cancel is thus reported only once the finish panel is
  // closed.
  EXPECT_THAT(TakeEvents("Meditation"), ElementsAre(InState("cancel")));
}

TEST_F(SessionJourney, AClosedSessionCanBeTakenUpAgain) {
  FinishOnboarding();
  state().MeditationTimer = 60;
  OpenBy({"PlayLastChakras"});
  PlayFor(30);
  Pause();
  app.Tap("Close");
  WaitForControl("FinishBack");
  app.Tap("FinishBack");
  WaitForControl("Play");
  EXPECT_TRUE(app.Shows("00 : 01 : 00"));
  app.Tap("Play");
  WaitForControl("FinishClose", 65);
  // The second run lasts its full 60 seconds, not the 30 left over, and joins the first in one
  // entry: 30 + 60, or a second more.
  EXPECT_THAT(HistoryLengths(), ElementsAre(AnyOf(90, 91)));
}

TEST_F(SessionJourney, SleepModeDarkensTheScreenAndQuitsAtTheEnd) {
  // Samples two points far apart, near the top and lower down, and wants exact black, so a merely
  // dimmed screen does not pass.
  const auto dark = [&] {
    const render::Bitmap shot = app.Shot();
    return shot.At(225, 500) == kBlack && shot.At(225, 70) == kBlack;
  };
  state().SleepMode = true;
  state().MeditationTimer = 60;
  OpenBy({"DeepSleep"});
  PlayFor(8);
  EXPECT_TRUE(dark());

  app.Tap("PauseArea");
  app.Wait(2.2);
  EXPECT_FALSE(dark());
  EXPECT_THAT(app.Controls(), ElementsAre("Play"));
  app.Wait(5);
  EXPECT_TRUE(dark());
  // 8 + 2.2 + 5 gives 15.2, so the clock must have run on while the screen was lit.
  EXPECT_GT(controller().meditationTimer, 15) << "a glance does not pause";

  app.Tap("PauseArea");
  WaitForControl("Play");
  app.Tap("Play");
  // Twice as long as the 5 seconds after which the running session went dark again: a paused one
  // has to stay lit.
  app.Wait(10);
  EXPECT_FALSE(dark());
  app.Tap("Play");

  const TiltManager& session = controller();
  app.WaitUntil([&] { return session.sessionsPlayedCounter == 1; }, 60);
  EXPECT_THAT(HistoryLengths(), ElementsAre(AnyOf(60, 61)));
  EXPECT_THAT(app.Controls(), IsEmpty());
  EXPECT_LT(Hear(16).Click(), kNoClick);
  EXPECT_TRUE(dark());
  // By now 16.3 seconds have passed since the session was counted, and the app must have quit by
  // itself. Nothing may use the session reference from here on.
  app.Wait(0.3);
  EXPECT_FALSE(app.running());
  const std::vector<std::string> reported = TakeEvents("Application");
  EXPECT_THAT(reported, testing::Not(Contains(InState("background"))));
  EXPECT_THAT(reported, testing::Contains(InState("quit")));
}

TEST_F(SessionJourney, TheDarkScreenDrawsNothing) {
  state().SleepMode = true;
  OpenBy({"DeepSleep"});
  PlayFor(1);
  render::OffscreenSurface surface({90, 195});
  render::Renderer& renderer = render::Renderer::Current();
  renderer.Attach(surface);
  app.Wait(7);
  const uint64_t drawn = renderer.frames_drawn();
  // Makes sure frames were being counted while the screen was lit; otherwise the equality below
  // would hold for a renderer that never drew.
  EXPECT_GT(drawn, 100u);
  EXPECT_GT(Hear(30).Rms(), -35);
  EXPECT_EQ(renderer.frames_drawn(), drawn);
}

class SessionsOfManyDays : public WelcomeRoute {
 protected:
  // Opens the app, plays a minute of deep sleep to its end, closes the app and returns the text shown.
  std::string PlayOnADayOfItsOwn() {
    // Moved before Start, so that each launch begins 20 hours after the previous one.
    options.now += std::chrono::hours(20);
    Start();
    Press("Continue");
    app->WaitUntil([&] { return app->scene() == "SceneHome" || app->Reaches("SignInLater"); });
    if (app->Reaches("SignInLater")) Press("SignInLater");
    app->WaitForScene("SceneHome");
    WaitFor("DeepSleep");
    app->Tap("DeepSleep");
    app->WaitForScene("SceneMeditation");
    app->Wait(2);
    if (app->Reaches("WaysContinue")) Press("WaysContinue");
    WaitFor("Play");
    if (!app->Shows("00 : 01 : 00")) Press("Shorter");
    app->Tap("Play");
    app->WaitUntil([&] { return app->Reaches("FinishClose"); }, 70);
    app->Wait(1);
    std::string shown;
    for (const std::string& text : app->Texts()) {
      // Stays empty when none of the built-in texts is on screen, which is how a newcomer's own
      // text shows up.
      if (std::ranges::count(built_in, text)) shown = text;
    }
    app->Quit();
    return shown;
  }

  std::vector<std::string> built_in;
};

TEST_F(SessionsOfManyDays, ShowEveryTextOnceBeforeAnyComesAgain) {
  Start();
  // The texts are copied while the app runs, because each day played below quits it.
  for (const GameState::Message& message : GameState::Instance->MessageList.list)
    built_in.push_back(message.text);
  ASSERT_THAT(built_in, testing::SizeIs(12));
  EXPECT_EQ(PlayOnADayOfItsOwn(), "") << "a newcomer's first session has a text of its own";

  std::vector<std::string> shown;
  for (size_t day = 0; day < built_in.size(); ++day) shown.push_back(PlayOnADayOfItsOwn());
  EXPECT_THAT(shown, testing::UnorderedElementsAreArray(built_in));
  // The newcomer's session and the twelve after it make this the fourteenth, which must repeat the
  // second.
  EXPECT_EQ(PlayOnADayOfItsOwn(), shown[0]) << "the order comes round again";
}

class SessionSound : public SessionJourney, public testing::WithParamInterface<float> {};

TEST_P(SessionSound, IsEvenCleanAndNeverFallsSilent) {
  FinishOnboarding();
  state().Intensity = GetParam();
  state().WooshSoundOn = false;
  state().MeditationTimer = 180;
  OpenBy({"GoChakras", "Chakra0", "Chakra4", "Meditate"});
  app.Tap("Play");
  // Two seconds longer than the 180-second session, so its end is measured as well.
  const SoundMeter session = Hear(182);
  EXPECT_LE(session.Peak(), -1);
  EXPECT_THAT(session.Rms(), AllOf(testing::Gt(-30), testing::Lt(-16)));
  EXPECT_LT(session.Click(), kNoClick);
  // The waveform must stay centred on zero.
  EXPECT_NEAR(session.Offset(), 0, 1e-4);
  EXPECT_LE(session.LongestSilence(), 5);
}

INSTANTIATE_TEST_SUITE_P(AtPace, SessionSound, testing::Values(0.f, 0.5f, 1.f));

}  // namespace
}  // namespace resonel

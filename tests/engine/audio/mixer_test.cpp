/*
 * Plays clips through sources and a mixer and measures what a listener would hear. The engine's
 * frames carry the sounds on whether or not a renderer is listening, and a renderer turns them
 * into samples. The tests compare levels, pitches and times, and collect all the sound they hear
 * to make sure that no change in it clicks.
 */
#include "engine/audio/mixer.h"

#include <cfenv>

#include "engine/audio/recipe.h"
#include "engine/audio/renderer.h"
#include "engine/audio/source.h"
#include "support/engine_test.h"
#include "support/sound_meter.h"

namespace resonel::audio {
namespace {

constexpr double kNoClick = -100;

// A decay of 1000 seconds makes the tone nearly steady: in 10 seconds it loses 0.6 dB.
Clip Tone(float frequency, float length = 10, float gain = 0.2f, float decay = 1000) {
  return {"Tone",
          Recipe{.length = length, .partials = {{.frequency = frequency, .gain = gain, .decay = decay}}}};
}

class MixerTest : public EngineTest {
 protected:
  // Renders a sixtieth of a second and then runs one frame, so that sound and engine stay in step.
  // The listener is created on the first call, so what played earlier was heard by nobody. All
  // samples also go into everything, in order, so that the seams between two calls are checked for
  // clicks too.
  std::vector<float> Hear(double seconds) {
    constexpr size_t kFrameSamples = 2 * kSampleRate / 60;
    if (!renderer) renderer = mixer.Listen();
    std::vector<float> heard(FramesIn(seconds) * kFrameSamples);
    for (size_t at = 0; at < heard.size(); at += kFrameSamples) {
      renderer->Render(std::span(heard).subspan(at, kFrameSamples));
      Frames(1);
    }
    everything.Add(heard);
    return heard;
  }

  Mixer& mixer = engine.Use<Mixer>();
  Source& source = NewObject().Add<Source>();
  std::shared_ptr<Renderer> renderer;
  SoundMeter everything;
};

TEST_F(MixerTest, ClipsTakeTheirTimeWithNobodyListeningAndWaitInTheBackground) {
  source.PlayOneShot(Tone(440, 2));
  source.PlayOneShot(Tone(440, 1));
  Wait(1.9);
  engine.SetPaused(true);
  // The pause is far longer than either clip. At 1.9 seconds the longer one has a tenth of a
  // second left and must still have it afterwards.
  Wait(60);
  engine.SetPaused(false);
  Frames(1);
  EXPECT_TRUE(source.Playing());
  EXPECT_EQ(mixer.sounds().size(), 1u);
  // Brings the age to about 2.07 seconds, just past the end of the longer clip.
  Wait(0.15);
  EXPECT_FALSE(source.Playing());
  EXPECT_THAT(mixer.sounds(), testing::IsEmpty());
}

TEST_F(MixerTest, ALateListenerHearsAToneAtItsAge) {
  const Clip tone = Tone(330, 10, 0.5f, /*decay=*/6);
  source.PlayOneShot(tone);
  Wait(3);
  const Samples whole = tone.ToSamples();
  // The second from 3 to 4 of the whole clip, with two samples to a frame. By 3 seconds the tone
  // has lost 30 dB, so one that began anew for the listener would miss the level by far.
  const double expected = SoundMeter(std::span(whole.values).subspan(6 * kSampleRate, 2 * kSampleRate)).Rms();
  EXPECT_NEAR(SoundMeter(Hear(1)).Rms(), expected, 2);
  EXPECT_LT(everything.Click(), kNoClick);
}

TEST_F(MixerTest, PlayReplacesWhatOneShotsAddToAndNothingClicks) {
  source.PlayOneShot(Tone(300));
  source.PlayOneShot(Tone(500));
  std::vector<float> heard = Hear(1);
  EXPECT_NEAR(AmplitudeAt(heard, 300), 0.2, 0.06);
  EXPECT_NEAR(AmplitudeAt(heard, 500), 0.2, 0.06);

  source.clip = Tone(700);
  source.Play();
  // The replaced tones fade out instead of stopping dead, so they get time to vanish before the
  // measurement.
  Hear(2);
  heard = Hear(1);
  EXPECT_LT(AmplitudeAt(heard, 300), 0.001);
  EXPECT_NEAR(AmplitudeAt(heard, 700), 0.2, 0.06);

  source.object().Destroy();
  Hear(2);
  EXPECT_LT(SoundMeter(Hear(1)).Peak(), -75);
  EXPECT_LT(everything.Click(), kNoClick);
}

TEST_F(MixerTest, VolumeGroupAndMasterMultiply) {
  source.output = Group{2};
  source.PlayOneShot(Tone(400, 60));
  Hear(3);
  const double full = SoundMeter(Hear(0.5)).Rms();

  Snapshot quieter;
  // Group 1 is silenced to show that this leaves a source in group 2 alone.
  quieter.decibels[1] = kSilentDecibels;
  quieter.decibels[2] = -10;
  mixer.TransitionTo(quieter, 0);
  mixer.SetParameter("MasterVolume", -4);
  source.volume = 0.5f;
  Hear(3);
  // The group takes 10 dB, the master 4 and the volume of 0.5 another 6, which makes 20. The
  // tone's own decay adds about 0.2 in the meantime, within the tolerance.
  EXPECT_NEAR(SoundMeter(Hear(0.5)).Rms(), full - 20, 0.5);
  EXPECT_LT(everything.Click(), kNoClick);
  EXPECT_THROW(mixer.SetParameter("Volume", 0), std::invalid_argument);
}

TEST_F(MixerTest, ATransitionTakesItsTimeAndTurnsRoundWhereItStands) {
  mixer.TransitionTo(Snapshot().Muting({Group{1}}), 6);
  Wait(3);
  // Halfway through the fade the gain is 0.25, the square of one half.
  EXPECT_NEAR(mixer.Gain(Group{1}), 0.25, 0.01);
  EXPECT_EQ(mixer.Gain(Group{0}), 1);
  // The way back begins at the gain reached so far. A jump to either end would show one frame
  // later.
  mixer.TransitionTo(Snapshot(), 4);
  Frames(1);
  EXPECT_NEAR(mixer.Gain(Group{1}), 0.25, 0.01);
  Wait(4);
  EXPECT_EQ(mixer.Gain(Group{1}), 1);
}

TEST_F(MixerTest, TheBackgroundFadesToExactSilenceAndTheToneGoesOnAfterwards) {
  source.PlayOneShot(Tone(400, 3));
  Hear(1);
  engine.SetPaused(true);
  // Leaves time for the fade, after which each sample must be exactly 0.
  Hear(0.5);
  EXPECT_THAT(Hear(4), testing::Each(0));
  engine.SetPaused(false);
  // Only one of the tone's 3 seconds had been heard before the pause of 4.5. Had it gone on ageing
  // there, nothing would be left to hear.
  EXPECT_GT(SoundMeter(Hear(1)).Rms(), -20);
  EXPECT_LT(everything.Click(), kNoClick);
}

TEST_F(MixerTest, MoreSoundsThanChannelsStayUnderTheCeilingAndGiveTheirChannelsBack) {
  // Creates the listener first, so that it is there when all the sounds start together.
  Hear(0.1);
  for (size_t i = 0; i < Renderer::kChannels + 10; ++i) source.PlayOneShot(Tone(100 + 7 * i, 1, 0.5f));
  Hear(1.1);
  EXPECT_NEAR(everything.Peak(), -1.5, 0.05);
  EXPECT_LT(everything.Click(), -60);  // clipping would reach far higher

  Hear(4);
  source.PlayOneShot(Tone(1000));
  // Full strength here means that the sounds, each a second long, have given up their channels.
  EXPECT_NEAR(AmplitudeAt(Hear(1), 1000), 0.2, 0.06);
}

TEST_F(MixerTest, SamplesPlayAtTheirOwnRate) {
  // As many samples as the rate says, so the clip lasts one second. Played at another rate the
  // tone would not be found at 250.
  Samples samples{.channels = 1, .rate = 22050};
  for (int i = 0; i < 22050; ++i)
    samples.values.push_back(0.2 * std::sin(2 * std::numbers::pi * 250 * i / 22050));
  const Clip clip("Recorded", samples);
  EXPECT_EQ(clip.length(), 1);
  source.PlayOneShot(clip);
  EXPECT_NEAR(AmplitudeAt(Hear(1), 250), 0.2, 0.06);
  Hear(0.1);
  EXPECT_FALSE(source.Playing());
}

TEST_F(MixerTest, NothingDecaysIntoDenormalNumbers) {
  renderer = mixer.Listen();
  source.PlayOneShot(
      Clip("Dying", Recipe{.length = 40, .partials = {{.decay = 0.2f}, {.decay = 30}}, .breaths = {{}}}));
  mixer.TransitionTo(Snapshot().Muting({Group{0}}), 2);
  // The flag stays set once raised and belongs to this thread, on which Hear also renders.
  // Clearing it here leaves out whatever the setup did.
  std::feclearexcept(FE_UNDERFLOW);
  Hear(45);
  EXPECT_FALSE(std::fetestexcept(FE_UNDERFLOW));
}

TEST_F(MixerTest, AMissingClipIsOneErrorAndNoSound) {
  // The source was given no clip.
  source.Play();
  EXPECT_FALSE(source.Playing());
  EXPECT_EQ(log.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace resonel::audio

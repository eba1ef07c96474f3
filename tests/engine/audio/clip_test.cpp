/*
 * Renders clips to samples and checks them against the formula, levels and limits that their
 * recipes promise. No mixer or engine takes part, so an error found here lies in the clip itself.
 */
#include "engine/audio/clip.h"

#include <gmock/gmock.h>

#include "engine/audio/block.h"
#include "engine/audio/recipe.h"
#include "support/sound_meter.h"

namespace resonel::audio {
namespace {

TEST(Clip, RendersARecipeAsItsFormulaSaysEvenAfterAMinute) {
  // One partial each for a slow decay, for the far right and for a late start at 2 seconds.
  const std::vector<Partial> partials = {
      {.frequency = 98, .gain = 0.3f, .decay = 100, .attack = 0.01f, .pan = -0.5f},
      {.frequency = 293.4f, .gain = 0.2f, .decay = 40, .attack = 0.05f, .pan = 1},
      {.frequency = 7000, .gain = 0.1f, .decay = 0.5f, .start = 2}};
  const Samples samples = Clip("Bowl", Recipe{.length = 61, .release = 1, .partials = partials}).ToSamples();
  ASSERT_EQ(samples.frames(), 61u * kSampleRate);

  // Looks at each of the first 2000 frames, where the attacks are, and then at every 997th. It
  // stops at 60 of the 61 seconds because the release in the last one departs from the formula.
  for (int frame = 0; frame < 60 * kSampleRate; frame += frame < 2000 ? 1 : 997) {
    double left = 0, right = 0;
    for (const Partial& it : partials) {
      const double t = std::max(0.0, static_cast<double>(frame) / kSampleRate - it.start);
      // The decay is the time to fall to a thousandth, or by 60 dB. After the attack time 1 -
      // exp(-3), about 95% of the level, is reached.
      const double value = it.gain * std::pow(1000, -t / it.decay) * (1 - std::exp(-3 * t / it.attack)) *
                           std::sin(2 * std::numbers::pi * it.frequency * t);
      // The squares of the two channel factors add up to 2 at any pan. At a pan of 1 the left side
      // is silent and the right has 1.41.
      left += value * std::sqrt(1 - it.pan);
      right += value * std::sqrt(1 + it.pan);
    }
    ASSERT_NEAR(samples.values[2 * frame], left, 2e-5) << frame;
    ASSERT_NEAR(samples.values[2 * frame + 1], right, 2e-5) << frame;
  }
  EXPECT_LT(SoundMeter(std::span(samples.values).last(100)).Peak(), -100);
}

TEST(Clip, ABreathSwellsToItsGain) {
  const Breath breath{.gain = 0.1f, .rise = 4, .fall = 8, .resonance = 2};
  const Samples samples = Clip("Wind", Recipe{.length = 12, .breaths = {breath}}).ToSamples();
  const auto level_at = [&](double seconds) {
    // One second of both channels with the given time in its middle.
    return SoundMeter(std::span(samples.values).subspan(2 * kSampleRate * (seconds - 0.5), 2 * kSampleRate))
        .Rms();
  };
  // A gain of 0.1 is -20 dB, reached after the rise of 4 seconds. Halfway up it is 0.05, or -26
  // dB.
  EXPECT_NEAR(level_at(4), -20, 2);
  EXPECT_NEAR(level_at(2), -26, 2);
  EXPECT_LT(level_at(11), -60);
}

TEST(Clip, RefusesWhatTheMixerCouldNotPlay) {
  // The lists hold one entry more than allowed. An attack of 0 would divide by zero in the formula
  // above, and a pan of 1.5 would need the root of a negative number.
  const Recipe recipes[] = {{.length = 0},
                            {.partials = std::vector<Partial>(Recipe::kMaxPartials + 1)},
                            {.partials = {{.frequency = 30000}}},
                            {.partials = {{.attack = 0}}},
                            {.partials = {{.pan = 1.5f}}},
                            {.breaths = std::vector<Breath>(Recipe::kMaxBreaths + 1)},
                            {.breaths = {{.to_frequency = 0}}}};
  for (const Recipe& recipe : recipes) EXPECT_THROW(Clip("Bad", recipe), std::invalid_argument);
  EXPECT_THROW(Clip("Bad", Samples{.channels = 0}), std::invalid_argument);
}

}  // namespace
}  // namespace resonel::audio

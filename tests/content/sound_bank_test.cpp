/*
 * Checks the clips of the sound bank by their data and by their samples: length by the place in a
 * list, pitch by the partials of the recipe, level and edges by measuring. ExpectLengths holds the
 * rule that small, regular and strong tones follow each other in one list, and AllClips gathers
 * what the measuring test goes through.
 */
#include "content/sound/sound_bank.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/audio/block.h"
#include "engine/audio/recipe.h"
#include "support/sound_meter.h"

namespace resonel::content {
namespace {

using audio::Clip;

std::vector<Clip> AllClips() {
  const InterfaceSounds ui = MakeInterfaceSounds();
  std::vector<Clip> clips = {StartBell(),       EndBell(),       ui.welcome_bells, ui.swipe,
                             ui.gentle_warning, ui.firm_warning, ui.switch_on,     ui.notice,
                             ui.gong,           ui.bell,         ui.ping};
  const auto add = [&](const std::vector<Clip>& more) {
    clips.insert(clips.end(), more.begin(), more.end());
  };
  for (int chakra = 0; chakra < kChakraCount; ++chakra) add(ChakraTones(chakra));
  add(HealthTones());
  add(SleepTones());
  add(Whooshes());
  return clips;
}

void ExpectLengths(const std::vector<Clip>& tones, size_t first_regular, size_t first_strong) {
  ASSERT_GE(tones.size(), first_strong + 3);
  for (size_t i = 0; i < tones.size(); ++i) {
    // With starts of 2 and 14, tones 0 and 1 may last 4 to 9, tones 2 to 13 may last 12 to 35, and
    // the rest 35 to 70.
    const auto [shortest, longest] =
        i < first_regular ? std::pair(4, 9) : (i < first_strong ? std::pair(12, 35) : std::pair(35, 70));
    EXPECT_THAT(tones[i].length(), testing::AllOf(testing::Ge(shortest), testing::Le(longest)))
        << tones[i].name();
  }
}

TEST(SoundBank, EveryListHasItsSmallRegularAndStrongTonesWhereTheyAreLookedFor) {
  const std::pair<size_t, size_t> starts[] = {{1, 8}, {1, 8}, {2, 14}, {1, 10}, {2, 9}, {1, 8}, {1, 13}};
  for (int chakra = 0; const auto& [regular, strong] : starts)
    ExpectLengths(ChakraTones(chakra++), regular, strong);
  ExpectLengths(SleepTones(), 3, 12);
}

TEST(SoundBank, EveryToneOfAChakraRingsOnItsNote) {
  const double notes[] = {261.63, 293.66, 329.63, 349.23, 392, 440, 493.88};
  // The extra round after the last chakra takes the health tones, which the modulo below compares
  // with the first note.
  for (int chakra = 0; chakra <= kChakraCount; ++chakra) {
    for (const Clip& tone : chakra < kChakraCount ? ChakraTones(chakra) : HealthTones()) {
      SCOPED_TRACE(tone.name());
      const auto& partials = tone.recipe()->partials;
      const float loudest = std::ranges::max(partials, {}, &audio::Partial::gain).frequency;
      EXPECT_EQ(loudest, std::ranges::min(partials, {}, &audio::Partial::frequency).frequency);
      EXPECT_THAT(loudest, testing::AllOf(testing::Gt(100), testing::Lt(1000)));
      // The remainder drops whole octaves, and an octave has 1200 cents. A tone of 130.815 against
      // 261.63 gives a logarithm of -1, a remainder of 0 and so 0 cents.
      const double cents_off = 1200 * std::remainder(std::log2(loudest / notes[chakra % kChakraCount]), 1);
      EXPECT_NEAR(cents_off, 0, 4);
    }
  }
}

TEST(SoundBank, EveryClipIsItsOwnAudibleAndCleanFromStartToEnd) {
  std::set<double> levels;
  for (const Clip& clip : AllClips()) {
    SCOPED_TRACE(clip.name());
    const audio::Samples samples = clip.ToSamples();
    std::vector<float> opening(32);  // silence, so that the very first sample can click too
    // The factor 2 counts both channels, so this takes the first 0.4 seconds.
    opening.insert(opening.end(), samples.values.begin(),
                   samples.values.begin() + 0.4 * 2 * audio::kSampleRate);
    const SoundMeter start(opening);
    EXPECT_THAT(start.Peak(), testing::AllOf(testing::Gt(-60), testing::Lt(-3)));
    EXPECT_LT(start.Click(), -80);
    // The last values must be close to silence, or the clip would end with a click.
    EXPECT_LT(SoundMeter(std::span(samples.values).last(64)).Peak(), -90);
    // The insertion fails for a level that is already there, so two clips with the very same
    // loudness are taken for copies.
    EXPECT_TRUE(levels.insert(start.Rms()).second);
  }
}

}  // namespace
}  // namespace resonel::content

#include "content/sound/bowl.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace resonel::content {
namespace {

// Of a Tibetan bowl, as measured by Essl and Cook (ICMC 2002).
constexpr float kModeRatios[] = {1, 2.99f, 5.70f, 9.01f, 12.82f, 17.28f, 21.98f};
constexpr float kModeWeights[] = {1, 0.62f, 0.42f, 0.28f, 0.18f, 0.11f, 0.07f};

// Beating much faster than this is heard as roughness. The low modes, which carry the tone, stay calmer
// still.
constexpr float kFastestBeats[] = {2.4f, 4, 5.5f, 7, 8, 8, 8};
constexpr float kSlowestBeat = 0.35f;

// The fundamental has fallen by some 22 dB when the recipe's release takes over.
constexpr float kDecayPerLength = 2.1f;
// A mode at three times the frequency rings not quite half as long.
constexpr float kDampingExponent = 0.72f;

constexpr float kHighestMode = 8000;
constexpr float kFaintestMode = 0.002f;

// The ear hears a high bowl as louder than a low one of the same power.
float EqualLoudness(float pitch) { return std::min(1.1f, std::pow(220 / pitch, 0.42f)); }

float Response(const Mallet& mallet, float frequency) {
  return 1 / (1 + std::pow(frequency / mallet.cutoff, 2.f));
}

audio::Breath Thud(float pitch, float gain, float pan, float start) {
  const float frequency = std::clamp(1.6f * pitch, 220.f, 700.f);
  return {.gain = gain,
          .rise = 0.005f,
          .fall = 0.11f,
          .from_frequency = frequency,
          .top_frequency = frequency,
          .to_frequency = 0.7f * frequency,
          .resonance = 1.4f,
          .from_pan = pan,
          .to_pan = pan,
          .start = start};
}

}  // namespace

float Pitch(Note note, int octave) {
  const int semitones = static_cast<int>(note) - static_cast<int>(Note::A) + 12 * (octave - 4);
  return 440 * std::exp2(semitones / 12.f);
}

Character::Character(std::string_view name) {
  std::seed_seq seed(name.begin(), name.end());
  generator_.seed(seed);
}

// Not a standard distribution: those give different numbers with different libraries.
float Character::Between(float min, float max) {
  return std::lerp(min, max, static_cast<float>(generator_()) / std::minstd_rand::modulus);
}

Bowl::Bowl(float pitch, Character& character) : pan_(character.Between(-0.22f, 0.22f)) {
  // A thicker or a thinner wall moves all the overtones together; the hammer moves each a little.
  const float wall = character.Between(0.94f, 1.02f);
  float side = character.Between(-1, 1) < 0 ? -1 : 1;
  for (size_t i = 0; i < modes_.size(); ++i, side = -side) {
    Mode& mode = modes_[i];
    mode.frequency = i == 0 ? pitch : pitch * kModeRatios[i] * wall * character.Between(0.98f, 1.02f);
    mode.weight = i == 0 ? 1 : kModeWeights[i] * character.Between(0.7f, 1.2f);
    const float fastest = std::min(0.008f * mode.frequency, kFastestBeats[i]);
    const float slowest = std::clamp(0.002f * mode.frequency, kSlowestBeat, 0.6f * fastest);
    mode.beat = character.Between(slowest, fastest);
    mode.partner = character.Between(0.3f, 0.55f);
    mode.spread = side * character.Between(0.2f, 0.38f);
  }
}

void Bowl::Ring(const Strike& strike, audio::Recipe& recipe) const {
  const float pitch = modes_[0].frequency;
  const float decay = kDecayPerLength * (recipe.length - strike.start);
  const size_t first = recipe.partials.size();

  for (const Mode& mode : std::span(modes_).first(strike.modes)) {
    const float gain = mode.weight * Response(strike.mallet, mode.frequency) / Response(strike.mallet, pitch);
    if (mode.frequency > kHighestMode || gain < kFaintestMode) continue;
    const auto add = [&](float offset, float share, float pan) {
      recipe.partials.push_back({.frequency = mode.frequency + offset,
                                 .gain = gain * share,
                                 .decay = decay * std::pow(pitch / mode.frequency, kDampingExponent),
                                 .attack = strike.mallet.attack,
                                 .pan = pan,
                                 .start = strike.start});
    };
    // The ear takes a pair's centre of power for its pitch, so that is what sits on the note.
    const float partner_power = mode.partner * mode.partner / (1 + mode.partner * mode.partner);
    add(-mode.beat * partner_power, 1, pan_ - 0.5f * mode.spread);
    add(mode.beat * (1 - partner_power), mode.partner, pan_ + 1.5f * mode.spread);
  }

  const std::span added = std::span(recipe.partials).subspan(first);
  float power = 0;
  for (const audio::Partial& partial : added) power += partial.gain * partial.gain / 2;
  const float level = std::pow(10.f, strike.decibels / 20) * EqualLoudness(pitch);
  for (audio::Partial& partial : added) partial.gain *= level / std::sqrt(power);

  if (strike.mallet.thud > 0 && recipe.breaths.size() < audio::Recipe::kMaxBreaths) {
    recipe.breaths.push_back(Thud(pitch, level * strike.mallet.thud, pan_, strike.start));
  }
}

}  // namespace resonel::content

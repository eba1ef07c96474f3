/*
 * Checks a sound once, when a clip is constructed, and then shares it read-only between the clip's
 * copies. The sound holds either a recipe or samples in a variant, and the accessors read through
 * it, giving an empty value when there is no sound. Turning a recipe into samples runs a Voice
 * from its start to its end, one block at a time.
 */
#include "engine/audio/clip.h"

#include <stdexcept>
#include <variant>

#include "engine/audio/recipe.h"
#include "engine/audio/voice.h"

namespace resonel::audio {
namespace {

// An attack shorter than this would be a click, and its decay would run into the denormal numbers.
constexpr float kShortestTime = 0.0005f;

bool Playable(const Partial& partial) {
  return partial.frequency > 0 && partial.frequency < kSampleRate / 2 && std::abs(partial.pan) <= 1 &&
         std::min(partial.attack, partial.decay) >= kShortestTime;
}

bool Playable(const Breath& breath) {
  const auto [lowest, highest] =
      std::minmax({breath.from_frequency, breath.top_frequency, breath.to_frequency});
  // The limit is 12000 Hz because NoiseBand tunes its low-pass to twice the band's frequency, and
  // the tangent it uses has its pole at 24000 Hz.
  return lowest > 0 && highest < kSampleRate / 4 && breath.resonance > 0 &&
         std::max(std::abs(breath.from_pan), std::abs(breath.to_pan)) <= 1 &&
         std::min(breath.rise, breath.fall) >= kShortestTime;
}

bool Playable(const Recipe& recipe) {
  const auto playable = [](const auto& ingredient) { return Playable(ingredient); };
  return recipe.length > 0 && recipe.partials.size() <= Recipe::kMaxPartials &&
         recipe.breaths.size() <= Recipe::kMaxBreaths && std::ranges::all_of(recipe.partials, playable) &&
         std::ranges::all_of(recipe.breaths, playable);
}

}  // namespace

struct Clip::Sound {
  std::string name;
  float length;
  std::variant<Recipe, Samples> content;
};

Clip::Clip(std::string name, Recipe recipe) {
  if (!Playable(recipe)) throw std::invalid_argument("The recipe of the clip " + name + " is out of range.");
  // Braced initialisers run from left to right, so the length is read before the recipe is moved
  // away.
  sound_ = std::make_shared<Sound>(Sound{std::move(name), recipe.length, std::move(recipe)});
}

Clip::Clip(std::string name, Samples samples) {
  if (samples.channels < 1 || samples.rate < 1) {
    throw std::invalid_argument("The clip " + name + " needs a channel and a sample rate.");
  }
  // frames() divides by the channel count, so the check above has to come first.
  const float length = static_cast<double>(samples.frames()) / samples.rate;
  sound_ = std::make_shared<Sound>(Sound{std::move(name), length, std::move(samples)});
}

std::string Clip::name() const { return sound_ ? sound_->name : ""; }

float Clip::length() const { return sound_ ? sound_->length : 0; }

const Recipe* Clip::recipe() const { return sound_ ? std::get_if<Recipe>(&sound_->content) : nullptr; }

const Samples* Clip::samples() const { return sound_ ? std::get_if<Samples>(&sound_->content) : nullptr; }

Samples Clip::ToSamples() const {
  if (!recipe()) return samples() ? *samples() : Samples();
  Samples rendered{.channels = 2, .rate = kSampleRate};
  Voice voice;
  for (voice.Start(*this, 0); !voice.Finished();) {
    Block block;
    voice.AddNextBlock(block, 1, 1);
    for (int i = 0; i < kBlockFrames; ++i) {
      rendered.values.push_back(block.left[i]);
      rendered.values.push_back(block.right[i]);
    }
  }
  // Whole blocks rarely fit the length, so the end is cut, or filled with zeros: 0.1 seconds are
  // 4800 frames, or 37.5 blocks, and leave 9600 values.
  rendered.values.resize(2 * std::llround(static_cast<double>(length()) * kSampleRate));
  return rendered;
}

}  // namespace resonel::audio

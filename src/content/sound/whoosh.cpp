#include "content/sound/whoosh.h"

#include "content/sound/sound_bank.h"
#include "engine/audio/recipe.h"

namespace resonel::content {

// A broad, low body of air, and above it a narrow band that almost has a pitch.
audio::Clip Whoosh(std::string name, const Passing& passing) {
  const auto band = [&](float share, float pitch, float resonance) {
    return audio::Breath{.gain = share * passing.gain,
                         .rise = passing.rise,
                         .fall = passing.fall,
                         .from_frequency = 0.5f * pitch,
                         .top_frequency = pitch,
                         .to_frequency = 0.6f * pitch,
                         .resonance = resonance,
                         .from_pan = -passing.sweep,
                         .to_pan = passing.sweep};
  };
  audio::Recipe recipe{.length = passing.rise + passing.fall, .release = passing.fall / 4};
  recipe.breaths = {band(0.9f, passing.pitch, 1.3f), band(0.4f, 2 * passing.pitch, 6)};
  return {std::move(name), std::move(recipe)};
}

std::vector<audio::Clip> Whooshes() {
  return {
      Whoosh("Whoosh light", {.gain = 0.028f, .rise = 0.35f, .fall = 1.1f, .pitch = 640, .sweep = 0.2f}),
      Whoosh("Whoosh pair", {.gain = 0.050f, .rise = 0.8f, .fall = 2.2f, .pitch = 400, .sweep = -0.3f}),
      // Nothing will ring after a miss, so its wind is the sound: long and wide.
      Whoosh("Whoosh miss", {.gain = 0.065f, .rise = 2.4f, .fall = 5.2f, .pitch = 360, .sweep = 0.75f}),
      Whoosh("Whoosh right", {.gain = 0.040f, .rise = 0.7f, .fall = 1.9f, .pitch = 520, .sweep = 0.4f}),
      Whoosh("Whoosh left", {.gain = 0.040f, .rise = 0.85f, .fall = 2.0f, .pitch = 460, .sweep = -0.4f}),
  };
}

}  // namespace resonel::content

#pragma once

#include <cstddef>
#include <vector>

namespace resonel::audio {

// Times are in seconds, frequencies in hertz; a pan runs from -1 (left) to 1 (right).

// One decaying sinusoid: a mode of something that was struck.
struct Partial {
  float frequency = 440;
  float gain = 0.1f;
  float decay = 1;        // to fall by 60 dB
  float attack = 0.005f;  // to come within 5 % of its full swing
  float pan = 0;
  float start = 0;
};

// A band of noise that swells, glides and dies away: moving air, or the thud of a mallet.
struct Breath {
  float gain = 0.1f;  // about the RMS level at the top of the swell
  float rise = 0.5f;
  float fall = 0.5f;
  float from_frequency = 400, top_frequency = 400, to_frequency = 400;
  float resonance = 1;  // the band's Q
  float from_pan = 0, to_pan = 0;
  float start = 0;
};

// A sound as the sum of its ingredients.
struct Recipe {
  static constexpr size_t kMaxPartials = 32;
  static constexpr size_t kMaxBreaths = 3;

  float length = 1;
  float release = 0.25f;  // the last part of the length, over which whatever still rings fades to silence
  std::vector<Partial> partials;
  std::vector<Breath> breaths;
};

}  // namespace resonel::audio

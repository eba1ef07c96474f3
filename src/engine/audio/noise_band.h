#pragma once

#include <cstdint>

#include "engine/audio/block.h"
#include "engine/audio/recipe.h"

namespace resonel::audio {

// Plays a Breath: white noise through a band-pass, and a low-pass that takes the hiss off its upper skirt.
// Each ear has noise of its own, which makes it wide.
class NoiseBand {
 public:
  NoiseBand() = default;
  explicit NoiseBand(uint32_t seed) : noise_(seed) {}

  // Adds the block that begins `age` seconds into the sound.
  void AddBlock(const Breath& breath, double age, Block& out);

 private:
  struct Tuning;

  // A state-variable filter with trapezoidal integrators, which stays calm while its frequency moves.
  struct Filter {
    struct Output {
      float band, low;
    };
    Output Process(float in, const Tuning& tuning);

    float band_state = 0, low_state = 0;
  };
  struct Ear {
    Filter band_pass, low_pass;
  };

  float NextNoise();

  Ear left_, right_;
  uint32_t noise_ = 0;
};

}  // namespace resonel::audio

#pragma once

#include "engine/audio/block.h"

namespace resonel::audio {

// Keeps every sample below the ceiling. It holds the sound back by one block, so the gain has already come
// down when a peak arrives and nothing is ever clipped.
class Limiter {
 public:
  static constexpr float kCeiling = 0.84f;  // -1.5 dBFS

  void Process(Block& block) {
    const float peak = block.Peak();
    const float allowed = kCeiling / std::max({peak, held_peak_, kCeiling});
    const float gain = std::min(allowed, gain_ + kRecovery * (1 - gain_));
    Block limited;
    limited.Add(held_, gain_, gain);
    held_ = block;
    held_peak_ = peak;
    gain_ = gain;
    block = limited;
  }

 private:
  // Slow against the lowest tone, or the gain would ride its waveform and distort it.
  static constexpr float kRecovery = kBlockSeconds / 0.8;

  Block held_;
  float held_peak_ = 0;
  float gain_ = 1;
};

}  // namespace resonel::audio

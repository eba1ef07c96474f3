#pragma once

#include <array>
#include <cstdint>

#include "engine/audio/block.h"
#include "engine/audio/clip.h"
#include "engine/audio/noise_band.h"
#include "engine/audio/resonators.h"

namespace resonel::audio {

// One clip as it plays. It owns fixed storage only; the clip must outlive the playing.
class Voice {
 public:
  void Start(const Clip& clip, double age_seconds);
  bool Finished() const { return Age() >= length_; }
  // Adds the next block with a gain that glides from `from` to `to`.
  void AddNextBlock(Block& out, float from, float to);

 private:
  double Age() const { return blocks_ * kBlockSeconds; }
  float Release() const { return SmoothRise((length_ - Age()) / release_); }
  void RenderRecipe(Block& out);
  void RenderSamples(Block& out) const;

  const Recipe* recipe_ = nullptr;
  const Samples* samples_ = nullptr;
  float length_ = 0, release_ = 0;
  int64_t blocks_ = 0;
  Resonators resonators_;
  std::array<NoiseBand, Recipe::kMaxBreaths> bands_;
};

}  // namespace resonel::audio

#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace resonel::audio {

inline constexpr int kSampleRate = 48000;
// Sound is computed this many frames at a time (2.7 ms); envelopes are straight lines within a block.
inline constexpr int kBlockFrames = 128;
inline constexpr double kBlockSeconds = static_cast<double>(kBlockFrames) / kSampleRate;

// Far below the last bit of any output, and far above the denormal numbers.
inline constexpr float kInaudible = 1e-6f;

// Four consecutive samples, computed as one.
using Quad = float __attribute__((vector_size(4 * sizeof(float)), may_alias));
inline constexpr int kBlockQuads = kBlockFrames / 4;

struct Block {
  struct alignas(Quad) Channel : std::array<float, kBlockFrames> {
    Quad* quads() { return reinterpret_cast<Quad*>(data()); }
    const Quad* quads() const { return reinterpret_cast<const Quad*>(data()); }
  };

  Channel left{}, right{};

  // Adds `other` with a gain that glides from `from` to `to`.
  void Add(const Block& other, float from, float to) {
    const float step = (to - from) / kBlockFrames;
    Quad gain = from + step * Quad{1, 2, 3, 4};
    Quad *l = left.quads(), *r = right.quads();
    const Quad *other_l = other.left.quads(), *other_r = other.right.quads();
    for (int i = 0; i < kBlockQuads; ++i, gain += 4 * step) {
      l[i] += other_l[i] * gain;
      r[i] += other_r[i] * gain;
    }
  }

  float Peak() const {
    float peak = 0;
    for (const float sample : left) peak = std::max(peak, std::abs(sample));
    for (const float sample : right) peak = std::max(peak, std::abs(sample));
    return peak;
  }
};

// Equal power wherever the sound stands; both gains are 1 in the middle.
struct PanGains {
  explicit PanGains(float pan = 0) : left(std::sqrt(1 - pan)), right(std::sqrt(1 + pan)) {}

  float left, right;
};

// From 0 to 1 with no corner at either end.
inline float SmoothRise(double fraction) {
  return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(fraction, 0.0, 1.0));
}

inline float FromDecibels(float decibels) { return std::pow(10.f, decibels / 20); }

}  // namespace resonel::audio

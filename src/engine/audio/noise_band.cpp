/*
 * Adds a breath to the output one block at a time. Frequency and pan are set once, at the start of
 * the block, while the gain runs in a straight line between the swell at its two ends. The ears
 * draw in turn from one noise generator, and each sends its samples through its own band-pass and
 * then its low-pass. Filters and generator carry their state over, so the blocks have to be asked
 * for in order.
 */
#include "engine/audio/noise_band.h"

namespace resonel::audio {
namespace {

constexpr float kLowPassAboveBand = 2;
constexpr float kFlatResonance = 0.707f;

float Swell(const Breath& breath, double time) {
  if (time < breath.rise) return SmoothRise(time / breath.rise);
  // SmoothRise clamps, so the swell is 0 beyond either end. Half-way down it gives 0.5, and the
  // swell is 0.25.
  const float left = SmoothRise(1 - (time - breath.rise) / breath.fall);
  return left * left;  // a long, thin tail
}

float Frequency(const Breath& breath, double time) {
  const float edge = time < breath.rise ? breath.from_frequency : breath.to_frequency;
  // This is 0 at the top and 1 at either edge, and the power below makes the glide even in pitch:
  // half-way up from 100 to 400 Hz it stands at 200.
  const double way = time < breath.rise ? 1 - time / breath.rise : (time - breath.rise) / breath.fall;
  return breath.top_frequency * std::pow(edge / breath.top_frequency, SmoothRise(way));
}

// What brings the band-pass of uniform noise (variance 1/3) to an RMS of 1. The filter's gain at its centre
// is Q, and it passes as much as a flat band of pi/2 * f/Q would.
float Normalisation(float frequency, float resonance) {
  return std::sqrt(3 * kSampleRate / (std::numbers::pi_v<float> * frequency * resonance));
}

}  // namespace

struct NoiseBand::Tuning {
  // The tangent makes up for the bending of frequencies by the trapezoidal rule, so the centre
  // lands where it was asked for. The scale solves the filter's feedback loop in advance, which
  // spares Process any iteration.
  Tuning(float frequency, float resonance)
      : warp(std::tan(std::numbers::pi_v<float> * frequency / kSampleRate)),
        scale(1 / (1 + warp * (warp + 1 / resonance))) {}

  float warp, scale;
};

NoiseBand::Filter::Output NoiseBand::Filter::Process(float in, const Tuning& tuning) {
  const float band = tuning.scale * (band_state + tuning.warp * (in - low_state));
  const float low = low_state + tuning.warp * band;
  band_state = 2 * band - band_state;
  low_state = 2 * low - low_state;
  return {band, low};
}

float NoiseBand::NextNoise() {
  noise_ = noise_ * 1664525u + 1013904223u;
  // The state wraps modulo 2^32; read as a signed number and scaled, it spans -1 to 1.
  return static_cast<int32_t>(noise_) * 0x1p-31f;
}

void NoiseBand::AddBlock(const Breath& breath, double age, Block& out) {
  const double time = age - breath.start;
  const float length = breath.rise + breath.fall;
  if (time + kBlockSeconds <= 0 || time >= length) return;

  const float frequency = Frequency(breath, time);
  const Tuning band(frequency, breath.resonance), low(frequency * kLowPassAboveBand, kFlatResonance);
  const PanGains pan(std::lerp(breath.from_pan, breath.to_pan, SmoothRise(time / length)));
  const auto air = [&](Ear& ear) {
    return ear.low_pass.Process(ear.band_pass.Process(NextNoise(), band).band, low).low;
  };

  const float level = breath.gain * Normalisation(frequency, breath.resonance);
  float gain = level * Swell(breath, time);
  const float step = (level * Swell(breath, time + kBlockSeconds) - gain) / kBlockFrames;
  for (int i = 0; i < kBlockFrames; ++i, gain += step) {
    out.left[i] += air(left_) * gain * pan.left;
    out.right[i] += air(right_) * gain * pan.right;
  }
}

}  // namespace resonel::audio

#pragma once

#include <array>
#include <complex>
#include <cstdint>
#include <span>

#include "engine/audio/block.h"
#include "engine/audio/recipe.h"

namespace resonel::audio {

// The partials of one sound. A partial with an attack is the difference of two decaying sinusoids, a slow one
// and a quick one, so one kind of oscillator does it all; each is dropped once it has died away.
class Resonators {
 public:
  // As they stand `age` blocks after the sound began.
  void Start(std::span<const Partial> partials, int64_t age);
  void AddNextBlock(Block& out);

 private:
  struct Sinusoid {
    int64_t wait = 0;  // blocks until it sets in
    // Kept in double precision and turned once a block: a minute of ringing must not drift.
    std::complex<double> phasor, turn;
    // The phasor's turn to the first four frames of a block, and to the four before them.
    Quad cosines{}, sines{}, earlier_cosines{}, earlier_sines{};
    // y[n] = feedback * y[n - 4] - damping * y[n - 8]
    float feedback = 0, damping = 0;
    PanGains pan;
  };

  // Each recurrence waits for its own last result; four side by side keep the processor busy.
  static constexpr size_t kBatch = 4;
  using Batch = std::array<const Sinusoid*, kBatch>;

  void Add(const Partial& partial, double gain, double decay_rate, int64_t age);
  static void AddBatch(const Batch& batch, Block& out);
  void Advance();

  std::array<Sinusoid, 2 * Recipe::kMaxPartials> sinusoids_;
  size_t count_ = 0;
};

}  // namespace resonel::audio

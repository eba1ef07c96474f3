/*
 * Sums decaying sinusoids without computing a sine for each sample. Start makes two of them from
 * each partial, and a complex phasor keeps the level and phase that each has at the start of the
 * next block. AddBatch unrolls the phasors into samples by a recurrence, four samples at a step,
 * and Advance then turns them on by one block. As the recurrence starts afresh from the phasor
 * every time, its rounding errors do not pile up. The live sinusoids are the first count_ entries,
 * in no lasting order.
 */
#include "engine/audio/resonators.h"

namespace resonel::audio {
namespace {

// The natural logarithm of 1000, which is 60 dB as a ratio of amplitudes.
constexpr double kNepersIn60Decibels = 6.907755;
constexpr double kNepersInAttack = 3;  // leaves 5 %

}  // namespace

void Resonators::Start(std::span<const Partial> partials, int64_t age) {
  count_ = 0;
  for (const Partial& partial : partials) {
    const double decay_rate = kNepersIn60Decibels / partial.decay;
    Add(partial, partial.gain, decay_rate, age);
    // Taking away a copy that dies faster shapes the attack: the envelope is the decay times 1 -
    // exp(-3t / attack), which is 0 at the start and 0.95 of the decay at t = attack.
    Add(partial, -partial.gain, decay_rate + kNepersInAttack / partial.attack, age);
  }
}

void Resonators::Add(const Partial& partial, double gain, double decay_rate, int64_t age) {
  const std::complex<double> per_frame =
      std::complex(-decay_rate, 2 * std::numbers::pi * partial.frequency) / double{kSampleRate};
  const auto turn_in = [&](double frames) { return std::exp(per_frame * frames); };

  // Ages count blocks, not seconds. A start of 0.08 seconds is 30 blocks, so at age 10 the own age
  // is -20 and the sinusoid waits for 20 more.
  const int64_t own_age = age - std::llround(partial.start / kBlockSeconds);
  const double frames_gone = std::max<int64_t>(own_age, 0) * kBlockFrames;
  // Compared as logarithms, before the gain: with a decay of 1 second the slower sinusoid is left
  // out from about 2 seconds on.
  if (per_frame.real() * frames_gone < std::log(kInaudible)) return;

  Sinusoid& sinusoid = sinusoids_[count_++];
  sinusoid.wait = std::max<int64_t>(-own_age, 0);
  sinusoid.phasor = gain * turn_in(frames_gone);
  sinusoid.turn = turn_in(kBlockFrames);
  for (int i = 0; i < 4; ++i) {
    const std::complex<double> ahead = turn_in(i), behind = turn_in(i - 4);
    sinusoid.cosines[i] = ahead.real();
    sinusoid.sines[i] = ahead.imag();
    sinusoid.earlier_cosines[i] = behind.real();
    sinusoid.earlier_sines[i] = behind.imag();
  }
  // With z as the turn over four frames, each sample is 2 Re(z) times the one four frames earlier,
  // less |z|² times the one eight frames earlier. std::norm is already the square.
  sinusoid.feedback = 2 * turn_in(4).real();
  sinusoid.damping = std::norm(turn_in(4));
  sinusoid.pan = PanGains(partial.pan);
}

void Resonators::AddNextBlock(Block& out) {
  const Sinusoid silent;
  Batch batch;
  size_t filled = 0;
  for (const Sinusoid& sinusoid : std::span(sinusoids_).first(count_)) {
    if (sinusoid.wait > 0) continue;
    batch[filled] = &sinusoid;
    filled = (filled + 1) % kBatch;
    if (filled == 0) AddBatch(batch, out);
  }
  if (filled > 0) {
    std::fill(batch.begin() + filled, batch.end(), &silent);
    AddBatch(batch, out);
  }
  Advance();
}

void Resonators::AddBatch(const Batch& batch, Block& out) {
  struct {
    Quad now, before;
    float feedback, damping, left, right;
  } states[kBatch];
#pragma GCC unroll 4
  for (size_t k = 0; k < kBatch; ++k) {
    const Sinusoid& it = *batch[k];
    const float real = it.phasor.real(), imaginary = it.phasor.imag();
    // The imaginary part of the phasor times each turn, so a sinusoid begins at a zero crossing.
    states[k] = {.now = real * it.sines + imaginary * it.cosines,
                 .before = real * it.earlier_sines + imaginary * it.earlier_cosines,
                 .feedback = it.feedback,
                 .damping = it.damping,
                 .left = it.pan.left,
                 .right = it.pan.right};
  }

  Quad *left = out.left.quads(), *right = out.right.quads();
  for (int i = 0; i < kBlockQuads; ++i) {
    Quad left_sum = left[i], right_sum = right[i];
#pragma GCC unroll 4
    for (size_t k = 0; k < kBatch; ++k) {
      auto& state = states[k];
      const Quad now = state.now;
      left_sum += now * state.left;
      right_sum += now * state.right;
      state.now = now * state.feedback - state.before * state.damping;
      state.before = now;
    }
    left[i] = left_sum;
    right[i] = right_sum;
  }
}

void Resonators::Advance() {
  // Running backwards matters: the last entry, which fills the gap of one that has died away, has
  // already been advanced in this round.
  for (size_t i = count_; i-- > 0;) {
    Sinusoid& sinusoid = sinusoids_[i];
    if (sinusoid.wait > 0) {
      --sinusoid.wait;
      continue;
    }
    sinusoid.phasor *= sinusoid.turn;
    if (std::norm(sinusoid.phasor) < kInaudible * kInaudible) sinusoid = sinusoids_[--count_];
  }
}

}  // namespace resonel::audio

#include "engine/audio/room.h"

namespace resonel::audio {
namespace {

// Primes from 23 to 83 ms, so that no two echoes keep falling together. All are longer than a block, which
// lets a whole block be read before any of it is written.
constexpr int kLineLengths[] = {1123, 1453, 1801, 2179, 2557, 3001, 3469, 3967};
constexpr float kDecaySeconds = 2.2f;  // to fall by 60 dB
constexpr float kBrightness = 0.45f;   // of the one-pole low-pass in each line: about 4.5 kHz
// Held low: a hall answers each steady tone with a gain of its own, and more would tilt the bowls' balance.
constexpr float kWetGain = 0.075f;
// By then the loudest echo is below kInaudible.
constexpr int kRingingBlocks = 2.2 * kDecaySeconds / kBlockSeconds;

}  // namespace

Room::Room() {
  for (int i = 0; i < kLines; ++i) {
    lines_[i].length = kLineLengths[i];
    // Scatter multiplies the power by the number of lines.
    lines_[i].gain = FromDecibels(-60 * kLineLengths[i] / (kDecaySeconds * kSampleRate)) / std::sqrt(kLines);
  }
}

// An empty hall is not computed: that saves the battery, and its echoes never shrink into denormal numbers.
bool Room::Resting(const Block& input) {
  if (input.Peak() > kInaudible) blocks_to_ring_ = kRingingBlocks;
  if (blocks_to_ring_ == 0) return true;
  --blocks_to_ring_;
  return false;
}

void Room::Process(Block& block) {
  if (Resting(block)) return;

  Echoes echoes;
  for (int i = 0; i < kLines; ++i) Read(lines_[i], echoes[i]);
  Scatter(echoes);

  for (int i = 0; i < kLines; ++i) {
    const Block::Channel& input = i % 2 == 0 ? block.left : block.right;
    float* written = &lines_[i].samples[write_position_];
    for (int n = 0; n < kBlockFrames; ++n)
      written[n] = echoes[i][n] + (i < kLines / 2 ? input[n] : -input[n]);
  }
  write_position_ = (write_position_ + kBlockFrames) % kCapacity;

  // After the scattering any two lines are unrelated sums of all eight: one for each ear.
  for (int n = 0; n < kBlockQuads; ++n) {
    block.left.quads()[n] += kWetGain * echoes[1].quads()[n];
    block.right.quads()[n] += kWetGain * echoes[2].quads()[n];
  }
}

void Room::Read(Line& line, Block::Channel& echo) const {
  const unsigned start = write_position_ + kCapacity - line.length;
  float low_pass = std::abs(line.low_pass) < kInaudible * kInaudible ? 0 : line.low_pass;
  for (unsigned n = 0; n < kBlockFrames; ++n) {
    low_pass += kBrightness * (line.samples[(start + n) % kCapacity] - low_pass);
    echo[n] = low_pass * line.gain;
  }
  line.low_pass = low_pass;
}

// A Hadamard transform: every line gets an equal share of every other.
void Room::Scatter(Echoes& echoes) {
  for (int stride = 1; stride < kLines; stride *= 2) {
    for (int i = 0; i < kLines; ++i) {
      if (i & stride) continue;
      Quad *a = echoes[i].quads(), *b = echoes[i + stride].quads();
      for (int n = 0; n < kBlockQuads; ++n) {
        const Quad sum = a[n] + b[n];
        b[n] = a[n] - b[n];
        a[n] = sum;
      }
    }
  }
}

}  // namespace resonel::audio

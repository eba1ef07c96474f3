#pragma once

#include <array>

#include "engine/audio/block.h"

namespace resonel::audio {

// A quiet stone hall: eight delay lines that feed each other, each losing its highs as it goes round.
class Room {
 public:
  Room();

  // Adds the hall's answer to the block.
  void Process(Block& block);

 private:
  static constexpr int kLines = 8;
  static constexpr int kCapacity = 4096;

  struct Line {
    std::array<float, kCapacity> samples{};
    int length = 0;
    float gain = 0;
    float low_pass = 0;
  };
  using Echoes = std::array<Block::Channel, kLines>;

  bool Resting(const Block& input);
  void Read(Line& line, Block::Channel& echo) const;
  static void Scatter(Echoes& echoes);

  std::array<Line, kLines> lines_;
  int write_position_ = 0;
  int blocks_to_ring_ = 0;
};

}  // namespace resonel::audio

#pragma once

#include <chrono>

namespace resonel {

using BenchClock = std::chrono::steady_clock;  // the same in every process

// What the probe notes of each frame that is shown.
struct FrameRecord {
  // The environment variable that names the probe's file.
  static constexpr const char* kFile = "RESONEL_FRAME_RECORDS";

  BenchClock::time_point begun;  // the input has been read
  BenchClock::time_point shown;  // the buffers have been swapped
};

}  // namespace resonel

#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>

#include "engine/scene/time.h"

namespace resonel::platform {

// The backend's clock, as its answers tell it, for a device whose own clock may run ahead.
//
// Each answer carries the backend's time when it left. It arrives later, so the backend's time less the
// device's on arrival is never more than how far the backend's clock runs ahead of the device's; the largest
// of the last few is the closest. A clock that is set right meanwhile is followed within as many answers.
class BackendClock {
 public:
  // Within this, the device's clock counts as right: an answer may take that long.
  static constexpr std::chrono::minutes kTolerance{1};

  // The backend's time, in Unix milliseconds, of an answer that has just come.
  void Heard(int64_t backend_ms, UtcTime arrival);
  // The device's time, or the backend's where the device's clock runs ahead of it. A slow clock is left as it
  // is, so that two texts of one device keep their order whether or not an answer had come in between.
  UtcTime At(UtcTime device_time) const;

 private:
  static constexpr size_t kKept = 16;

  std::array<int64_t, kKept> ahead_ms_{};
  size_t heard_ = 0;
};

}  // namespace resonel::platform

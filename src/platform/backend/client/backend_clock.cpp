/*
 * Keeps the latest clock differences in a ring and moves a device time back by the largest of
 * them.
 */
#include "platform/backend/client/backend_clock.h"

#include <algorithm>

namespace resonel::platform {

void BackendClock::Heard(int64_t backend_ms, UtcTime arrival) {
  const int64_t arrival_ms =
      std::chrono::floor<std::chrono::milliseconds>(arrival.time_since_epoch()).count();
  ahead_ms_[heard_++ % kKept] = backend_ms - arrival_ms;
}

UtcTime BackendClock::At(UtcTime device_time) const {
  if (heard_ == 0) return device_time;
  // Slots that are not filled yet hold 0, which would win over the negative differences of a fast
  // device clock.
  const auto kept = ahead_ms_.begin() + std::min(heard_, kKept);
  const std::chrono::milliseconds ahead(*std::max_element(ahead_ms_.begin(), kept));
  // A largest difference of -90,000 ms takes 90 seconds off; one of -60,000 ms changes nothing.
  return ahead < -kTolerance ? device_time + ahead : device_time;
}

}  // namespace resonel::platform

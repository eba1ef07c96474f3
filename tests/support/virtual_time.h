/*
 * Fixes the date and the frame length that tests reckon with.
 */
#pragma once

#include <cmath>

#include "engine/scene/time.h"

namespace resonel {

// Monday, 4 May 2026, 09:00 UTC.
inline constexpr UtcTime kTestStart =
    std::chrono::sys_days(std::chrono::year(2026) / 5 / 4) + std::chrono::hours(9);

inline constexpr double kFrameSeconds = 1.0 / 60;

// Rounds to the nearest frame: 0.99 s is 59.4, so 59.
inline int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds / kFrameSeconds)); }

}  // namespace resonel

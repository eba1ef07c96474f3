#pragma once

#include <cmath>

#include "engine/scene/time.h"

// The real seconds since the app started, with halves rounded to even.
namespace resonel::GlobalProperties {

inline int RealtimeSinceAppStartInt() {
  return static_cast<int>(std::nearbyint(static_cast<float>(Time::Real())));
}

// To two places.
inline double RealtimeSinceAppStartDecimal() { return std::nearbyint(Time::Real() * 100) / 100; }

}  // namespace resonel::GlobalProperties

#pragma once

#include <cmath>

namespace resonel {

// A value from 0 to 1 as it is reported: in steps of ten per cent, with halves going to the even step.
inline int SliderPercent(float value) { return static_cast<int>(std::nearbyint(value * 10)) * 10; }

}  // namespace resonel

#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace resonel {

// Colours that blend into each other, evenly spaced from 0 to 1.
struct Gradient {
  std::vector<Color> colors;

  // White without a colour.
  Color At(float place) const {
    if (colors.empty()) return kWhite;
    const size_t last = colors.size() - 1;
    const float steps = std::clamp(place, 0.f, 1.f) * last;
    const auto index = static_cast<size_t>(steps);
    return Lerp(colors[index], colors[std::min(index + 1, last)], steps - index);
  }
};

}  // namespace resonel

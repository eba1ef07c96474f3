#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace resonel::physics {

// A convex solid in its object's space: everything within `rounding` of the hull of `points`.
struct Shape {
  std::vector<Vec3> points;
  float rounding = 0.01f;
};

}  // namespace resonel::physics

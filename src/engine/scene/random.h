#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/geometry.h"

namespace resonel {

// The running engine's seeded generator: the same seed gives the same run. Not for secrets.
class Random {
 public:
  static uint64_t Bits();
  // From `first` up to, but without, `end`; `first` when that range is empty.
  static int Int(int first, int end);
  static float Float(float min, float max);
  static Vec2 InUnitCircle();
  static Vec3 InUnitSphere();

  // `items` must not be empty.
  template <typename Items>
  static const auto& Pick(const Items& items) {
    return items[Int(0, static_cast<int>(std::size(items)))];
  }
};

}  // namespace resonel

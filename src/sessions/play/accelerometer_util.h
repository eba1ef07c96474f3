#pragma once

#include "engine/base/geometry.h"

namespace resonel {

// Takes gravity, which changes slowly, out of the device's acceleration. Call it once a frame.
class AccelerometerUtil {
 public:
  AccelerometerUtil();

  // With z turned round, to lead away from the viewer as it does in the world.
  Vec3 LowPassFiltered();
  Vec3 LowPassNoRotationFiltered();

 private:
  float alpha = 0.8f;
  Vec3 gravity;
};

}  // namespace resonel

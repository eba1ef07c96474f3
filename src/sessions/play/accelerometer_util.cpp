/*
 * Splits the acceleration into a slow running mean, kept as gravity, and the quick rest, which is
 * returned.
 */
#include "sessions/play/accelerometer_util.h"

#include "engine/scene/engine.h"

namespace resonel {

AccelerometerUtil::AccelerometerUtil() : gravity(Engine::Current().input().acceleration) {}

Vec3 AccelerometerUtil::LowPassFiltered() { return LowPassNoRotationFiltered() * Vec3(1, 1, -1); }

Vec3 AccelerometerUtil::LowPassNoRotationFiltered() {
  const Vec3 acceleration = Engine::Current().input().acceleration;
  // From 0, a steady reading of 1 moves the estimate to 0.2, then 0.36.
  gravity = acceleration * (1 - alpha) + alpha * gravity;
  return acceleration - gravity;
}

}  // namespace resonel

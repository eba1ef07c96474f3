/*
 * Checks that a sudden change passes the filter and fades again if the new reading stays.
 */
#include "sessions/play/accelerometer_util.h"

#include "support/engine_test.h"

namespace resonel {
namespace {

using Accelerometer = EngineTest;

TEST_F(Accelerometer, PassesAJoltAndForgetsASteadyTilt) {
  engine.input().acceleration = {0, -1, 0};
  AccelerometerUtil filter;
  engine.input().acceleration = {1, -1, 0.5f};
  // The filter started from the earlier reading, so the jolt is 1 in x and 0.5 in z. Each call
  // keeps four fifths of what is left: 1 gives 0.8, then 0.64; 0.5 gives 0.4, then 0.32, with the
  // sign of z turned in the first call only.
  EXPECT_LT(glm::distance(filter.LowPassFiltered(), Vec3(0.8f, 0, -0.4f)), 1e-6);
  EXPECT_LT(glm::distance(filter.LowPassNoRotationFiltered(), Vec3(0.64f, 0, 0.32f)), 1e-6);
}

}  // namespace
}  // namespace resonel

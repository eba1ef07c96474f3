#include "engine/tween/easing.h"

#include <cmath>
#include <numbers>

namespace resonel {
namespace {

// A ball dropped from 1 that bounces three times, each time to a quarter of its last height.
float BallHeight(float time) {
  constexpr float kFallsInAll = 2.75f;  // the first fall, then flights of 1, 1/2 and 1/4 of its length
  float since_peak = time * kFallsInAll;
  float half_flight = 1;
  while (since_peak > half_flight) {
    since_peak -= half_flight * 1.5f;
    half_flight /= 2;
  }
  return half_flight * half_flight - since_peak * since_peak;
}

}  // namespace

float Ease(Easing easing, float fraction) {
  if (fraction <= 0) return 0;
  if (fraction >= 1) return 1;
  switch (easing) {
    case Easing::Linear:
      break;
    case Easing::OutQuad:
      return fraction * (2 - fraction);
    case Easing::InOutSine:
      return (1 - std::cos(std::numbers::pi_v<float> * fraction)) / 2;
    case Easing::InBounce:
      return BallHeight(1 - fraction);
  }
  return fraction;
}

}  // namespace resonel

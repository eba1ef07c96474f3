#include "engine/scene/random.h"

#include "engine/scene/engine.h"

namespace resonel {
namespace {

template <typename Vector>
Vector InUnitBall() {
  Vector point;
  do {
    for (int axis = 0; axis < Vector::length(); ++axis) point[axis] = Random::Float(-1, 1);
  } while (glm::dot(point, point) > 1);
  return point;
}

}  // namespace

// SplitMix64. The standard distributions differ between libraries, and a seed must give one run everywhere.
uint64_t Random::Bits() {
  uint64_t bits = Engine::Current().random_state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int Random::Int(int first, int end) {
  if (end <= first) return first;
  const auto count = static_cast<uint64_t>(int64_t{end} - first);
  return static_cast<int>(first + static_cast<int64_t>(Bits() % count));
}

float Random::Float(float min, float max) {
  constexpr uint32_t kSteps = (1 << 24) - 1;  // as many as a float holds exactly
  return Lerp(min, max, static_cast<float>(Bits() & kSteps) / kSteps);
}

Vec2 Random::InUnitCircle() { return InUnitBall<Vec2>(); }
Vec3 Random::InUnitSphere() { return InUnitBall<Vec3>(); }

}  // namespace resonel

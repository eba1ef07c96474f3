#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace resonel {

// Everywhere, on the screen too, x runs to the right and y upwards. In the world z leads away from the
// viewer.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat kNoRotation{1, 0, 0, 0};

// An upright rectangle; (x, y) is its lower left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return Min() + Size() / 2.f; }
  bool Empty() const { return width <= 0 || height <= 0; }
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  Rect Intersection(const Rect& other) const {
    return Between(glm::max(Min(), other.Min()), glm::min(Max(), other.Max()));
  }
  bool operator==(const Rect&) const = default;
};

template <typename T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

}  // namespace resonel

#pragma once

#include "engine/async/event.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace resonel::physics {

// An area in its object's xy plane, to be found by queries and pressed by pointers. Nothing bounces off it.
class Collider2D : public Component {
 public:
  // A rectangle around the origin, grown by `radius`: without a size it is a disc.
  Vec2 size{};
  float radius = 0;

  // A pointer went down on it, as the main camera shows it, and on no collider in front.
  Event<> pressed;

  // From a point of the world's xy plane; 0 inside.
  float DistanceTo(Vec2 point) const;

 protected:
  void OnEnable() override;
};

}  // namespace resonel::physics

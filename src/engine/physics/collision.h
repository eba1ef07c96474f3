#pragma once

#include "engine/base/geometry.h"

namespace resonel {
class Object;
}

namespace resonel::physics {

// The moment at which something begins to touch a body.
struct Collision {
  Object& other;
  Vec3 point;   // in the world
  Vec3 normal;  // away from `other`
};

}  // namespace resonel::physics

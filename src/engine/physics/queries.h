#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/collision.h"

namespace resonel::physics {

class Collider2D;
class RigidBody;

// One bit for each object layer.
using LayerMask = uint32_t;

constexpr bool Includes(LayerMask mask, int layer) { return layer >= 0 && layer < 32 && (mask >> layer & 1); }

// The enabled 2D colliders that reach into the circle, in the order of the scene.
std::vector<Collider2D*> CollidersInCircle(Vec2 centre, float radius, LayerMask layers);

// The live bodies that reach into the sphere.
std::vector<RigidBody*> BodiesInSphere(Vec3 centre, float radius, LayerMask layers);

// Where a straight move first enters a body.
std::optional<Collision> FirstBodyOnTheWay(Vec3 from, Vec3 to);

}  // namespace resonel::physics

/*
 * Subscribes to the launcher's collisions in the first frame, then passes each hit on the struck
 * object, with the gradient, to the decal pool.
 */
#include "sessions/scene_scripts/effects/splat_on_collision.h"

#include "engine/scene/object.h"

namespace resonel {

void SplatOnCollision::OnFirstFrame() {
  particleLauncher->collided.Add(*this, &SplatOnCollision::OnParticlesHit);
}

void SplatOnCollision::OnParticlesHit(Object& other) {
  collisionEvents = particleLauncher->CollisionsWith(other);
  for (const physics::Collision& hit : collisionEvents)
    dropletDecalPool->ParticleHit(hit, particleColorGradient);
}

}  // namespace resonel

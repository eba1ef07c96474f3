#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "sessions/scene_scripts/effects/particle_decal_pool.h"

namespace resonel {

// Hands every hit of the launcher's particles to a decal pool.
class SplatOnCollision final : public Component {
 public:
  Ref<particles::ParticleSystem> particleLauncher;
  Gradient particleColorGradient;
  Ref<ParticleDecalPool> dropletDecalPool;

 private:
  void OnFirstFrame() override;

  void OnParticlesHit(Object& other);

  std::vector<physics::Collision> collisionEvents;  // valid while they are handed on
};

}  // namespace resonel

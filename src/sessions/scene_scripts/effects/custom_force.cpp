/*
 * Copies out the system's particles in each frame, overwrites every velocity with the configured x
 * and y and a z of zero, and hands the copies back.
 */
#include "sessions/scene_scripts/effects/custom_force.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/object.h"

namespace resonel {

void CustomForce::OnFrame() {
  auto* system = object().Get<particles::ParticleSystem>();
  if (!system) return;
  std::vector<particles::Particle> drifting(system->particles().begin(), system->particles().end());
  for (particles::Particle& particle : drifting) particle.velocity = Vec3(velocity, 0);
  system->SetParticles(std::move(drifting));
}

}  // namespace resonel

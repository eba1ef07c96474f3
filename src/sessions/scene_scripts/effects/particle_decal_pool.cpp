/*
 * Keeps a ring of decal records, fills the next slot at each hit, then rebuilds the system's
 * particle list from the whole ring. The first frame sizes both vectors alike; while they are
 * empty, hits are ignored.
 */
#include "sessions/scene_scripts/effects/particle_decal_pool.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/random.h"

namespace resonel {
namespace {

// The angles about x and y that turn the z axis into `direction`.
Vec2 DegreesAlong(Vec3 direction) {
  // The y is negated because a positive turn about x tips the z axis downwards: a normal of (0, 1,
  // 0) gives -90, which the modulus makes 270.
  const Vec2 angles(std::atan2(-direction.y, std::hypot(direction.x, direction.z)),
                    std::atan2(direction.x, direction.z));
  return glm::mod(glm::degrees(angles), 360.f);
}

}  // namespace

void ParticleDecalPool::OnFirstFrame() {
  decalParticleSystem = object().Get<resonel::particles::ParticleSystem>();
  particleData.resize(std::max(maxDecals, 0));
  particles.resize(particleData.size());
}

void ParticleDecalPool::ParticleHit(const physics::Collision& particleCollisionEvent,
                                    const Gradient& colorGradient) {
  if (particleData.empty()) return;
  // The index wraps here, not after the increment: with 100 slots it rests at 100 until the next
  // hit reuses slot 0.
  if (particleDecalDataIndex >= particleData.size()) particleDecalDataIndex = 0;
  particleData[particleDecalDataIndex++] = {
      .position = particleCollisionEvent.point,
      .size = Random::Float(decalSizeMin, decalSizeMax),
      .rotation = Vec3(DegreesAlong(particleCollisionEvent.normal), Random::Int(0, 360)),
      .color = colorGradient.At(Random::Float(0, 1))};
  ShowDecals();
}

void ParticleDecalPool::ShowDecals() {
  for (size_t i = 0; i < particleData.size(); ++i) {
    const ParticleDecalData& decal = particleData[i];
    particles[i] = {
        .position = decal.position, .rotation = decal.rotation, .size = decal.size, .color = decal.color};
  }
  decalParticleSystem->SetParticles(particles);
}

}  // namespace resonel

#pragma once

#include <vector>

#include "engine/base/gradient.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"

namespace resonel {

struct ParticleDecalData {
  Vec3 position{};
  float size = 0;
  Vec3 rotation{};  // degrees
  Color color = kClear;
};

// Leaves a mark where a particle hit, as a lasting particle of the system on its object. The newest mark
// replaces the oldest.
class ParticleDecalPool final : public Component {
 public:
  int maxDecals = 100;
  float decalSizeMin = 0.5f;
  float decalSizeMax = 1.5f;

  void ParticleHit(const physics::Collision& particleCollisionEvent, const Gradient& colorGradient);

 private:
  void OnFirstFrame() override;

  void ShowDecals();

  Ref<resonel::particles::ParticleSystem> decalParticleSystem;
  size_t particleDecalDataIndex = 0;
  std::vector<ParticleDecalData> particleData;
  std::vector<resonel::particles::Particle> particles;
};

}  // namespace resonel

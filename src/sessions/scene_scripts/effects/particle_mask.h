#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"

namespace resonel {

// Three buttons that choose how the particles on its object are masked.
class ParticleMask final : public Component {
 public:
  particles::MaskInteraction maskInteraction = particles::MaskInteraction::None;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnGui() override;

  Ref<particles::ParticleSystem> psr;
};

}  // namespace resonel

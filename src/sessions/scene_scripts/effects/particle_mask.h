#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"

namespace resonel {

// Three buttons that choose how the particles on its object are masked.
class ParticleMask : public Component {
 public:
  particles::MaskInteraction maskInteraction = particles::MaskInteraction::None;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnGui() override;

 private:
  Ref<particles::ParticleSystem> psr;
};

}  // namespace resonel

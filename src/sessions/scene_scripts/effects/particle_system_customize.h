#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"

namespace resonel::inline Assets::inline Scripts::inline Reusable {

// Moves the start colour of the system on its object to a faint one during the app's first moments: one
// lifetime of a particle.
class ParticleSystemCustomize final : public Component {
 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  Ref<particles::ParticleSystem> ps;
  Color psColor = kClear;
};

}  // namespace resonel::inline Assets::inline Scripts::inline Reusable

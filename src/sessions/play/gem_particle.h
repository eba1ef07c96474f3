#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace resonel {

namespace audio {
class Clip;
}
namespace particles {
class ParticleSystem;
}

// A gem's voice, and the gate that keeps one knock from sounding twice. A strong gem sounds only once.
class GemParticle : public Component {
 public:
  static constexpr int kStrongLevel = 3;

  Ref<particles::ParticleSystem> _particleSystem;
  int SoundLevel = 2;  // 0 and 1 small, 2 regular, 3 strong
  bool CollisionSoundForbidded = false;
  std::shared_ptr<const audio::Clip> audioClip;  // chosen at the first hit that sounds, and kept

  void SpawnPieces();

 protected:
  void OnFrame() override;

 private:
  float timeNoSecondCollision = 0.22f;
};

}  // namespace resonel

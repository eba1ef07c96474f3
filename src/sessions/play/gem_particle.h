#pragma once

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace resonel {

namespace particles {
class ParticleSystem;
}

// A gem's voice, and the gate that keeps one knock from sounding twice. A strong gem sounds only once.
class GemParticle final : public Component {
 public:
  static constexpr int kStrongLevel = 3;

  Ref<particles::ParticleSystem> _particleSystem;
  int SoundLevel = 2;  // 0 and 1 small, 2 regular, 3 strong
  bool CollisionSoundForbidded = false;
  audio::Clip audioClip;  // chosen at the first hit that sounds, and kept

  void SpawnPieces();

 private:
  void OnFrame() override;

  float timeNoSecondCollision = 0.22f;
};

}  // namespace resonel

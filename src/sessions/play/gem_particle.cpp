/*
 * Lifts the ban on a gem's collision sound after a short wait, except at the strong level, where
 * it stays.
 */
#include "sessions/play/gem_particle.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/time.h"

namespace resonel {
namespace {

constexpr float kQuietBetweenHits = 0.25f;

}  // namespace

void GemParticle::SpawnPieces() {
  if (_particleSystem) _particleSystem->Play();
}

void GemParticle::OnFrame() {
  if (!CollisionSoundForbidded || SoundLevel == kStrongLevel) return;
  if (timeNoSecondCollision > 0) {
    timeNoSecondCollision -= Time::Step();
    return;
  }
  // Wound up for the next ban; the count runs only while one is in force.
  timeNoSecondCollision = kQuietBetweenHits;
  CollisionSoundForbidded = false;
}

}  // namespace resonel

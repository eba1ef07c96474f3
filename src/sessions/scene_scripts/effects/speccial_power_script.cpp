/*
 * Rolls a delay, a duration, a landing place and a height in the first frame, then plays one
 * sequence that carries the object along an arc, chimes on the way and destroys the object at the
 * end.
 */
#include "sessions/scene_scripts/effects/speccial_power_script.h"

#include "engine/scene/object.h"
#include "engine/scene/random.h"
#include "engine/tween/tween.h"

namespace resonel {
namespace {

constexpr float kLongestDelay = 0.3f;
constexpr float kShortestJump = 2, kLongestJump = 3;
constexpr float kLowestJump = 1, kHighestJump = 2.5f;
constexpr Vec2 kLandingMin{0.5f, -0.5f}, kLandingMax{1.7f, 0.5f};
constexpr float kChimeShare = 0.25f;  // of the jump

Tween Jump(Object& jumper, Vec3 landing, float height, float seconds) {
  // The starting place is captured when the tween is built, not when the delay is over.
  const auto fly = [&jumper, from = jumper.WorldPosition(), landing, height](float t) {
    // The term 4t(1 - t) is 0 at both ends and 1 at t = 0.5, so the arc peaks at `height` above
    // the straight line.
    jumper.SetWorldPosition(Lerp(from, landing, t) + Vec3(0, 4 * height * t * (1 - t), 0));
  };
  return Tween::Progress(jumper, seconds, fly).With(Easing::Linear);
}

}  // namespace

void SpeccialPowerScript::OnFirstFrame() {
  const float delay = Random::Float(0, kLongestDelay);
  const float seconds = Random::Float(kShortestJump, kLongestJump);
  const Vec3 landing{Random::Float(kLandingMin.x, kLandingMax.x), Random::Float(kLandingMin.y, kLandingMax.y),
                     0};
  const Tween jump = Jump(object(), landing, Random::Float(kLowestJump, kHighestJump), seconds);

  // With a delay of 0.2 s and a jump of 2 s, the chime comes at 0.7 s and the end at 2.2 s.
  Sequence()
      .At(delay, jump.Then(*this, [this] { object().Destroy(); }))
      .At(delay + seconds * kChimeShare, Tween::Call(*this, [this] { Chime(); }))
      .Play();
}

void SpeccialPowerScript::Chime() {
  if (audioSource && !audioCoinSound.empty()) audioSource->PlayOneShot(Random::Pick(audioCoinSound));
}

}  // namespace resonel

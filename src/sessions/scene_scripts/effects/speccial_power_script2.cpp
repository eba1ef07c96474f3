/*
 * Tweens the object's height to 12 over 2.5 seconds with a bouncing ease, and destroys the object
 * once the tween is done.
 */
#include "sessions/scene_scripts/effects/speccial_power_script2.h"

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace resonel {
namespace {

constexpr float kAboveScreen = 12;
constexpr float kRiseSeconds = 2.5f;

float HeightOf(const Object& object) { return object.WorldPosition().y; }

void SetHeight(Object& object, float y) {
  // The position is read afresh at each call, so changes made to x and z meanwhile are kept.
  const Vec3 position = object.WorldPosition();
  object.SetWorldPosition({position.x, y, position.z});
}

}  // namespace

void SpeccialPowerScript2::ActivateStar() {
  Tween::To(object(), HeightOf, SetHeight, kAboveScreen, kRiseSeconds)
      .With(Easing::InBounce)
      .Then(*this, [this] { object().Destroy(); });
}

}  // namespace resonel

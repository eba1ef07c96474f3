/*
 * Measures a shown component's box in the world and passes its changes on as redraw requests.
 */
#include "engine/render/world/shown.h"

#include "engine/scene/engine.h"

namespace resonel::render {

Vec3 Shown::BoundsSize() const {
  const Mat4 to_world = object().WorldMatrix();
  const Vec3 local = LocalSize();
  Vec3 size(0);
  // Absolute values keep the axes from cancelling: a unit square turned by 45 degrees measures
  // 0.707 + 0.707 = 1.41 across.
  for (int axis = 0; axis < 3; ++axis) size += glm::abs(Vec3(to_world[axis])) * local[axis];
  return size;
}

void Shown::Changed() const {
  if (Live()) Engine::Current().RequestRedraw();
}

}  // namespace resonel::render

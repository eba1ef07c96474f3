/*
 * A press on one of the object's 2D colliders raises a flag. While it is up, each frame adds the
 * first touch's movement to the object's position, until that touch ends.
 */
#include "sessions/scene_scripts/movement/drag_object.h"

#include "engine/physics/collider_2d.h"
#include "engine/scene/engine.h"
#include "sessions/scene_scripts/camera/camera_fit.h"

namespace resonel {
namespace {

constexpr float kShareOfScreen = 0.9f;

}  // namespace

void DragObject::OnFirstFrame() {
  if (CameraFit::Instance) {
    // Measured limits replace those set in the fields: a right edge at x = 4 gives 3.6.
    _horizontallimit = kShareOfScreen * CameraFit::Instance->MiddleRight().x;
    _verticallimit = kShareOfScreen * CameraFit::Instance->TopBoundPosition();
  }
  for (auto* collider : object().GetAll<physics::Collider2D>()) {
    collider->pressed.Add(*this, [this] { touched = true; });
  }
}

void DragObject::OnFrame() {
  const std::span<const Touch> touches = Engine::Current().input().touches();
  if (!touched || touches.empty()) return;
  const Touch& touch = touches.front();
  if (touch.ended) {
    touched = false;
  } else if (touch.movement != Vec2(0)) {
    const Vec3 position = thisTransform().WorldPosition();
    const Vec2 limit(_horizontallimit, _verticallimit);
    // The limits are symmetric about the world origin, not about the place where the drag began; z
    // is kept.
    thisTransform().SetWorldPosition(
        {glm::clamp(Vec2(position) + dragSpeed * touch.movement, -limit, limit), position.z});
  }
}

}  // namespace resonel

/*
 * Measures distances to flat colliders and tells them of presses. Enabling a collider brings in
 * ColliderPresses, which looks at touches that have just begun and raises `pressed` on at most one
 * collider for each.
 */
#include "engine/physics/collider_2d.h"

#include <algorithm>

#include "engine/render/world/camera.h"
#include "engine/scene/engine.h"

namespace resonel::physics {
namespace {

class ColliderPresses : public System {
 public:
  void OnInput() override {
    for (const Touch& touch : Engine::Current().input().touches()) {
      if (!touch.began) continue;
      if (const Collider2D* collider = FrontmostAt(touch.position)) collider->pressed.Raise();
    }
  }

 private:
  static const Collider2D* FrontmostAt(Vec2 pixel) {
    const render::Camera* camera = render::Camera::Main();
    if (!camera) return nullptr;
    std::vector<Collider2D*> hit = Engine::Current().scenes().FindAll<Collider2D>();
    std::erase_if(hit, [&](const Collider2D* it) {
      // The pixel is projected anew for each live collider, at the z of its object.
      return !it->Live() || it->DistanceTo(camera->PixelToPlane(pixel, it->object().WorldPosition().z)) != 0;
    });
    const auto depth = [&](const Collider2D* it) {
      return (camera->View() * it->object().WorldMatrix())[3].z;
    };
    return hit.empty() ? nullptr : std::ranges::min(hit, {}, depth);
  }
};

}  // namespace

float Collider2D::DistanceTo(Vec2 point) const {
  const Mat4 to_world = object().WorldMatrix();
  const Vec2 scale(glm::length(to_world[0]), glm::length(to_world[1]));
  // Undoes the turn but not the scale, so lengths stay in world units and `size` is scaled
  // instead.
  const Vec2 offset = glm::inverse(object().WorldRotation()) * Vec3(point - Vec2(to_world[3]), 0);
  // With a size of 2 by 2, a radius of 0.5 and a scale of 1, an offset of (2, 0) is 1 from the
  // rectangle and 0.5 from the collider.
  const float from_rectangle = glm::length(glm::max(glm::abs(offset) - size * scale / 2.f, 0.f));
  return std::max(from_rectangle - radius * std::max(scale.x, scale.y), 0.f);
}

void Collider2D::OnEnable() { Engine::Current().Use<ColliderPresses>(); }

}  // namespace resonel::physics

#include "engine/render/world/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/world/world_renderer.h"
#include "engine/scene/engine.h"

namespace resonel::render {
namespace {

constexpr float kNearest = 0.3f;
constexpr float kFarthest = 200;

Vec2 ScreenSize() { return glm::max(Engine::Current().display().size, 1); }

}  // namespace

Camera* Camera::Main() {
  for (const Object* object : Engine::Current().scenes().FindTagged(kMainTag)) {
    if (Camera* camera = object->Get<Camera>()) return camera;
  }
  return nullptr;
}

void Camera::RenderOnce() {
  extra_frame_ = Time::Frame();
  Engine::Current().RequestRedraw();
}

bool Camera::Looking() const { return Live() || extra_frame_ == Time::Frame(); }

void Camera::SetFieldOfView(float degrees) {
  if (std::exchange(field_of_view_, degrees) != degrees) Engine::Current().RequestRedraw();
}

float Camera::aspect() const { return ScreenSize().x / ScreenSize().y; }

Mat4 Camera::View() const {
  return glm::translate(glm::mat4_cast(glm::inverse(object().WorldRotation())), -object().WorldPosition());
}

Mat4 Camera::Projection() const {
  return glm::perspectiveLH_NO(glm::radians(field_of_view_), aspect(), kNearest, kFarthest);
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
  const Vec4 clip = Projection() * View() * Vec4(point, 1);
  return (Vec2(clip) / clip.w + 1.f) / 2.f * ScreenSize();
}

void Camera::OnCreate() { WorldRenderer::Current().Add(*this); }

void Camera::OnEnable() { Engine::Current().RequestRedraw(); }

void Camera::OnDisable() { Engine::Current().RequestRedraw(); }

}  // namespace resonel::render

/*
 * Turns a camera's settings and its object's place into matrices, and asks the engine for a redraw
 * when the picture may change. View and Projection take the world to clip space, and PixelToPlane
 * goes back the same way. Pixels sets the size of photographs, and the aspect unless another was
 * set.
 */
#include "engine/render/world/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/bitmap.h"
#include "engine/render/surface.h"
#include "engine/render/world/world_renderer.h"
#include "engine/scene/engine.h"

namespace resonel::render {
namespace {

constexpr float kNearest = 0.3f;
constexpr float kFarthest = 200;

// Setting the value that is already there asks for no redraw.
template <typename T>
void Change(T& setting, const T& value) {
  if (std::exchange(setting, value) != value) Engine::Current().RequestRedraw();
}

}  // namespace

Camera* Camera::Main() {
  for (const Object* object : Engine::Current().scenes().FindTagged(kMainTag)) {
    if (Camera* camera = object->Get<Camera>()) return camera;
  }
  return nullptr;
}

void Camera::RenderOnce() {
  // Looking compares this with the current frame, so the request lapses by itself once the frame
  // number moves on.
  extra_frame_ = Time::Frame();
  Engine::Current().RequestRedraw();
}

bool Camera::Looking() const { return Live() || extra_frame_ == Time::Frame(); }

void Camera::SetFieldOfView(float degrees) { Change(field_of_view_, degrees); }
void Camera::SetOrthographic(bool orthographic) { Change(orthographic_, orthographic); }
void Camera::SetOrthographicSize(float size) { Change(orthographic_size_, size); }
void Camera::SetBackground(Color color) { Change(background_, color); }
void Camera::SetFilm(glm::ivec2 size) { Change(film_, std::optional(size)); }
void Camera::SetAspect(float aspect) { Change(aspect_, std::optional(aspect)); }

Bitmap Camera::Photograph() const {
  const OffscreenSurface surface(Pixels());
  WorldRenderer::Current().Draw(*this, surface.Whole());
  return surface.Whole().Read();
}

// At least 1 each way, so that aspect never divides by zero.
glm::ivec2 Camera::Pixels() const { return glm::max(film_.value_or(Engine::Current().display().size), 1); }

float Camera::aspect() const { return aspect_.value_or(static_cast<float>(Pixels().x) / Pixels().y); }

Mat4 Camera::View() const {
  // glm::translate multiplies on the right, so the world is moved first and turned second. The
  // object's scale plays no part.
  return glm::translate(glm::mat4_cast(glm::inverse(object().WorldRotation())), -object().WorldPosition());
}

Mat4 Camera::Projection() const {
  if (!orthographic_)
    return glm::perspectiveLH_NO(glm::radians(field_of_view_), aspect(), kNearest, kFarthest);
  // A size of 5 at an aspect of 2 shows 20 units across and 10 up.
  const Vec2 half = Vec2(aspect(), 1) * orthographic_size_;
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, kNearest, kFarthest);
}

Vec2 Camera::PixelToPlane(Vec2 pixel, float z) const {
  const Mat4 to_world = glm::inverse(Projection() * View());
  const auto at_depth = [&](float depth) {
    // Pixel 0 becomes -1 and the full width 1. Dividing by w undoes the perspective.
    const Vec4 point = to_world * Vec4(pixel / Vec2(Pixels()) * 2.f - 1.f, depth, 1);
    return Vec3(point) / point.w;
  };
  const Vec3 near = at_depth(-1), far = at_depth(1);
  // The pixel's line of sight runs from near to far, and must not be parallel to the plane.
  return Lerp(near, far, (z - near.z) / (far.z - near.z));
}

void Camera::OnCreate() { WorldRenderer::Current().Add(*this); }

void Camera::OnEnable() { Engine::Current().RequestRedraw(); }

void Camera::OnDisable() { Engine::Current().RequestRedraw(); }

}  // namespace resonel::render

#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace resonel::render {

// Looks along its object's z axis. While a scene has cameras and all of them are switched off, the screen
// keeps its last picture and nothing is drawn.
class Camera : public Component {
 public:
  enum class Subject { World, Canvas };

  static constexpr const char* kMainTag = "MainCamera";

  explicit Camera(Subject subject = Subject::World) : subject_(subject) {}

  // The camera on the first active object tagged kMainTag, or null.
  static Camera* Main();

  Subject subject() const { return subject_; }

  // Draws this frame, even if the camera is switched off before it ends.
  void RenderOnce();

  // In degrees, from the bottom of the picture to its top.
  float field_of_view() const { return field_of_view_; }
  void SetFieldOfView(float degrees);

  // Width over height.
  float aspect() const;

  Mat4 View() const;
  Mat4 Projection() const;
  // Screen pixels from the lower left corner.
  Vec2 WorldToScreen(Vec3 point) const;

 private:
  Subject subject_;
  float field_of_view_ = 60;
};

}  // namespace resonel::render

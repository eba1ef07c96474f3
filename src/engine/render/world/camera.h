#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace resonel::render {

// Looks along its object's z axis. While it is switched off, its subject is not drawn.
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
  // Whether it takes part in this frame.
  bool Looking() const;

  // In degrees, from the bottom of the picture to its top.
  float field_of_view() const { return field_of_view_; }
  void SetFieldOfView(float degrees);

  // Width over height.
  float aspect() const;

  Mat4 View() const;
  Mat4 Projection() const;
  // Screen pixels from the lower left corner.
  Vec2 WorldToScreen(Vec3 point) const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Subject subject_;
  float field_of_view_ = 60;
  std::optional<uint64_t> extra_frame_;
};

}  // namespace resonel::render

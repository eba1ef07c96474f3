#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace resonel::render {

class Bitmap;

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

  // An orthographic camera has no perspective, and sees `orthographic_size` units above and below its axis.
  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic);
  float orthographic_size() const { return orthographic_size_; }
  void SetOrthographicSize(float size);

  // What it shows behind the world when its object has no Sky.
  Color background() const { return background_; }
  void SetBackground(Color color);

  // Takes the camera off the screen: it only takes photographs, of this many pixels.
  void SetFilm(glm::ivec2 size);
  bool HasFilm() const { return film_.has_value(); }
  // The world as the camera sees it now, whether or not it is switched on.
  Bitmap Photograph() const;

  // The size of its film, or else of the screen.
  glm::ivec2 Pixels() const;
  // Width over height: that of its pixels, unless another was set.
  float aspect() const;
  void SetAspect(float aspect);

  Mat4 View() const;
  Mat4 Projection() const;
  // The place in the plane at this z that a pixel shows. Pixels count from the lower left corner.
  Vec2 PixelToPlane(Vec2 pixel, float z) const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Subject subject_;
  float field_of_view_ = 60;
  bool orthographic_ = false;
  float orthographic_size_ = 5;
  Color background_ = kBlack;
  std::optional<glm::ivec2> film_;
  std::optional<float> aspect_;
  std::optional<uint64_t> extra_frame_;
};

}  // namespace resonel::render

#pragma once

#include "engine/scene/component.h"

namespace resonel {

// Follows the finger that pressed its 2D collider, within the screen that CameraFit measured.
class DragObject final : public Component {
 public:
  float dragSpeed = 0.1f;  // units a pixel
  float _horizontallimit = 3.5f;
  float _verticallimit = 8.5f;

  Object& thisTransform() const { return object(); }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  bool touched = false;
};

}  // namespace resonel

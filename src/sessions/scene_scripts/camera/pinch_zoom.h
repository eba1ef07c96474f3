#pragma once

#include "engine/scene/component.h"

namespace resonel {

// Zooms the camera on its object with two fingers, or with the keypad's plus and minus.
class PinchZoom final : public Component {
 public:
  float perspectiveZoomSpeed = 0.5f;  // degrees a pixel
  float orthoZoomSpeed = 0.5f;        // units a pixel

 private:
  void OnFrame() override;
};

}  // namespace resonel

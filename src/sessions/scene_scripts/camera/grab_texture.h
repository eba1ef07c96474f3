#pragma once

#include "engine/base/geometry.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace resonel {

// Turns what the camera on its object sees into a sprite.
class GrabTexture final : public Component {
 public:
  glm::ivec2 size{512, 512};
  render::Bitmap grabTexture;
  render::Sprite sprite;
  bool grab = false;

  // The sprite goes to the object named "SpriteFromDrawing". Time stands still meanwhile, and afterwards runs
  // at its normal rate.
  void MakeRender();

 private:
  void OnFirstFrame() override;
};

}  // namespace resonel

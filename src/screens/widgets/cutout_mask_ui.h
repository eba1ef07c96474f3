#pragma once

#include "engine/ui/image.h"

namespace resonel {

// An image that is drawn only where the mask above it is not, which cuts a hole of the mask's shape into it.
class CutoutMaskUI : public ui::Image {
 public:
  using Image::Image;

 private:
  void OnEnable() override { mask_side = render::MaskSide::Outside; }
};

// The same under a second name.
class CutoutMaskUI2 final : public CutoutMaskUI {
 public:
  using CutoutMaskUI::CutoutMaskUI;
};

}  // namespace resonel

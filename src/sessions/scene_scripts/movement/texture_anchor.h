#pragma once

#include "core/helpers/global_enums.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace resonel {

// Keeps `offset` at a point of the screen, in pixels from its upper left corner.
class TextureAnchor final : public Component {
 public:
  GlobalEnums::ePoint anchorPoint = GlobalEnums::ePoint::TopLeft;
  Vec2 offset{};

 private:
  void OnFrame() override;
};

}  // namespace resonel

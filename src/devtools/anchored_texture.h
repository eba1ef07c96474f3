#pragma once

#include <optional>

#include "core/helpers/global_enums.h"
#include "engine/base/geometry.h"
#include "engine/render/sprite.h"

namespace resonel {

// A texture for the GUI pass. Offsets are pixels to the right of and below the screen's upper left corner.
struct AnchoredTexture {
  render::Sprite texture;
  Vec2 offset{};
  Vec2 originalOffset{};
  GlobalEnums::ePoint anchorPoint = GlobalEnums::ePoint::TopLeft;
};

// The offset of that point on the screen as it is now; nothing for a number that names no point.
std::optional<Vec2> OffsetOf(GlobalEnums::ePoint point);

}  // namespace resonel

#pragma once

#include "devtools/anchored_texture.h"

namespace resonel {

// A corner or the middle of the screen.
struct Location {
  GlobalEnums::ePoint pointLocation = GlobalEnums::ePoint::TopLeft;
  Vec2 offset{};

  void UpdateLocation() { offset = OffsetOf(pointLocation).value_or(offset); }
};

}  // namespace resonel

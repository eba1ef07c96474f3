/*
 * Maps a screen corner or the centre to its pixel offset, read from the current display size at
 * each call.
 */
#include "devtools/anchored_texture.h"

#include "engine/scene/engine.h"

namespace resonel {

std::optional<Vec2> OffsetOf(GlobalEnums::ePoint point) {
  using enum GlobalEnums::ePoint;
  const Vec2 screen = Engine::Current().display().size;
  switch (point) {
    case TopLeft:
      return Vec2(0, 0);
    case TopRight:
      return Vec2(screen.x, 0);
    case BottomLeft:
      return Vec2(0, screen.y);
    case BottomRight:
      return screen;
    case Center:
      // A 1080 by 1920 screen gives (540, 960).
      return screen / 2.f;
  }
  return std::nullopt;
}

}  // namespace resonel

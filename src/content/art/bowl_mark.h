#pragma once

#include "engine/render/sprite.h"

namespace resonel::content {

// The app's emblem, on a square sheet: a brass bowl under a crystal, ringing.
render::Sprite BowlMark();
// The same, within 200 units of the origin, as a part of other art.
void PaintBowlMark(render::Painter& painter);

}  // namespace resonel::content

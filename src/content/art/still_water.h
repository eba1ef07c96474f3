#pragma once

#include "engine/render/painter.h"
#include "engine/render/sprite.h"

namespace resonel::content {

// Rings on water, seen from low above it. They reach just under 100 units to either side, and 20 up and down.
void PaintStillWater(render::Painter& painter, Vec2 centre);
// The rings alone, five times as wide as high.
render::Sprite StillWater();

}  // namespace resonel::content

#pragma once

#include "engine/render/sprite.h"

namespace resonel::content {

// The picture of deep sleep: a brass crescent above rings on still water, on a square sheet.
render::Sprite MoonOverWater();

}  // namespace resonel::content

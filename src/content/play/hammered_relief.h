#pragma once

#include <span>

#include "engine/base/geometry.h"
#include "engine/render/sprite.h"

namespace resonel::content {

// The marks that a smith leaves on a vessel lathed from `profile`, as a render::Metal relief: rows of shallow
// hammer blows, a lip that is worn smooth, and a few incised rings.
render::Sprite HammeredRelief(std::span<const Vec2> profile);

}  // namespace resonel::content

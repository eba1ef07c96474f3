#pragma once

#include "engine/render/sprite.h"

namespace resonel::content {

// The app's emblem, on a square sheet: a brass bowl under a crystal, ringing.
render::Sprite BowlMark();

}  // namespace resonel::content

#pragma once

#include "engine/render/bitmap.h"

namespace resonel::content {

// The bowl on a rounded square of night sky, `pixels` wide and high.
render::Bitmap AppIcon(int pixels);

}  // namespace resonel::content

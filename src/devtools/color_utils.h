#pragma once

#include <string_view>

#include "engine/base/color.h"

namespace resonel::ColorUtils {

// RRGGBB or RRGGBBAA, with or without "#" or "0x". An empty text gives yellow; an unreadable one gives a
// colour too faint to see.
Color ColorFromHex(std::string_view hex);

}  // namespace resonel::ColorUtils

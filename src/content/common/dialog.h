#pragma once

#include "engine/scene/object.h"

namespace resonel::content {

inline constexpr int kDialogOrder = 100;

// Adds the scene's modal dialog. It locks the canvases that `root` holds by now.
void AddDialog(Object& root);

}  // namespace resonel::content

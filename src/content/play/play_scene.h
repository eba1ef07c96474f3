#pragma once

#include "engine/scene/object.h"

namespace resonel::content {

// The stage with its bowl, and the panel from which a session is run.
void BuildPlayScene(Object& root);

}  // namespace resonel::content

#pragma once

#include <string>

#include "engine/scene/object.h"

namespace resonel {

// A new child of `parent` with a canvas over everything of a lower order, scaled from 1920 x 1080.
Object& AddToolCanvas(Object& parent, std::string name, int order);

}  // namespace resonel

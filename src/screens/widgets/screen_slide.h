#pragma once

#include "engine/scene/component.h"

namespace resonel {

// Marks an object as one slide of a screen. It has no behaviour.
class ScreenSlide final : public Component {};

}  // namespace resonel

#pragma once

#include "engine/scene/component.h"

namespace resonel {

// A marker without behaviour.
class AlwaysAwake final : public Component {};

}  // namespace resonel

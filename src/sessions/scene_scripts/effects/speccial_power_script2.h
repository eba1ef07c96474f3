#pragma once

#include "engine/scene/component.h"

namespace resonel {

// A pick-up that bounces off the top of the screen.
class SpeccialPowerScript2 final : public Component {
 public:
  void ActivateStar();
};

}  // namespace resonel

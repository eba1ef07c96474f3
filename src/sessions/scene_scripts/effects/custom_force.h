#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace resonel {

// Makes all particles of the system on its object drift at one velocity.
class CustomForce final : public Component {
 public:
  Vec2 velocity{};

 private:
  void OnFrame() override;
};

}  // namespace resonel

#pragma once

#include "engine/scene/component.h"

namespace resonel {

// Holds the splash screen for a moment, and then hands over to the welcome scene.
class SplashscreenManager final : public Component {
 private:
  void OnFirstFrame() override;
  Routine LeaveSoon();
};

}  // namespace resonel

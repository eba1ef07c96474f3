#pragma once

#include "engine/scene/component.h"

namespace resonel {

// A base for scene controllers that offer a back button.
class ComponentExtended : public Component {
 public:
  // Stops the scene's input at once, and goes back after `delay` seconds.
  void ButtonExitPressed(float delay);

 private:
  Routine StartExitScene(float delay);
};

}  // namespace resonel

#pragma once

#include "engine/scene/component.h"

namespace resonel::ui {

// Confines everything below its object to the object's box, for the eye and for pointers.
class Clip final : public Component {
 public:
  // When off, only the box's left and right edges confine.
  bool vertical = true;
};

// Confines what is drawn below its object to the shape of the object's own visuals.
class Mask final : public Component {
 public:
  // Whether those visuals are painted too.
  bool shows_shape = true;
};

}  // namespace resonel::ui

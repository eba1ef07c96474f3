#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace resonel::render {

// Something that the cameras see where its object is.
class Shown : public Component {
 public:
  // Of the upright box around it, in the world.
  Vec3 BoundsSize() const;

 protected:
  // The same in the object's own space.
  virtual Vec3 LocalSize() const = 0;
  // Asks for a new frame, if it can be seen.
  void Changed() const;
};

}  // namespace resonel::render

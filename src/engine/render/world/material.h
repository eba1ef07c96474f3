#pragma once

#include "engine/base/color.h"

namespace resonel::render {

// How a mesh takes the light.
struct Material {
  enum class Finish {
    Metal,  // mirrors its surroundings in its own colour
    Gem,    // a convex stone that light passes through
  };

  Finish finish = Finish::Metal;
  Color color = kWhite;  // its alpha fades the whole mesh
};

}  // namespace resonel::render

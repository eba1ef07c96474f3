#pragma once

#include <array>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace resonel::render {

// On a camera's object: what lies behind the world, and the light that falls on it. Set it up before it is
// first shown.
class Sky : public Component {
 public:
  // A soft light, far away.
  struct Lamp {
    Vec3 direction{0, 1, 0};  // towards it, as the camera sees it
    Color color = kBlack;
    float strength = 0;
    float radius = 0.3f;  // of its bright core, in radians
  };

  Color top = kBlack, bottom = kBlack;
  // A pool of light that is added to them, placed and sized in screen heights from the screen's centre.
  Color glow = kBlack;
  Vec2 glow_centre{};
  Vec2 glow_radii{1};

  // What a mirror shows between the lamps, looking up and looking down.
  Color light_above = kBlack, light_below = kBlack;
  std::array<Lamp, 4> lamps;  // gems glint in the first
};

}  // namespace resonel::render

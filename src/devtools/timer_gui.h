#pragma once

#include "devtools/anchored_texture.h"

namespace resonel {

// The three pieces of a timer bar.
struct TimerGUI : AnchoredTexture {
  render::Sprite textureLEnd;
  Vec2 offsetLEnd{};
  render::Sprite textureCenter;
  Vec2 offsetCenter{};
  render::Sprite textureREnd;
  Vec2 offsetREnd{};
  float desiredWidth = 403;
};

}  // namespace resonel

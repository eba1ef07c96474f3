#pragma once

#include "core/blocks/notification_center.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace resonel {

// Moves a tiled background along x, and back by a whole tile so that it never ends. The message
// "ChangeScrollSpeed" carries a float that multiplies the speed.
class scroll final : public Component, public NotificationHandlers {
 public:
  scroll();

  float scrollSpeed = 0;  // units a second
  float tileSizeZ = 0;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  float k = 1;
  Vec3 startPosition{};
};

}  // namespace resonel

#pragma once

#include <vector>

#include "core/blocks/notification_center.h"
#include "engine/render/sprite.h"

namespace resonel {

namespace ui {
class Image;
}

// Flips through pictures by the clock, on its object's sprite renderer or, for a button, on the images at and
// below its object. A button's stand still while the message "MusicPaused" last said true.
class AnimatedGifsimulator final : public Component, public NotificationHandlers {
 public:
  AnimatedGifsimulator();

  std::vector<render::Sprite> frames;
  int framesPerSecond = 2;
  bool isButton = false;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void MusicPaused(const Notification& notification);

  bool muted = false;
  std::vector<Ref<ui::Image>> images;  // gathered anew in every frame
};

}  // namespace resonel

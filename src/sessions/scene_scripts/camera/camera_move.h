#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace resonel {

// Lets its object drift sideways after the player, whom it looks up now and then.
class CameraMove final : public Component {
 public:
  Ref<Object> Player;
  float smooth = 1;        // seconds; the longer, the lazier
  float moveTimeRate = 0;  // seconds between two looks

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  float timerMove = 0;
  Vec3 lastPlayerPosition{};
  Ref<Object> transformCamera;
};

}  // namespace resonel

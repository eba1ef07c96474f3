#pragma once

#include "core/blocks/notification_center.h"
#include "engine/scene/component.h"

namespace resonel {

// From the message "ZoomInCameraStart" on, shrinks the main camera's orthographic size without end.
class ZoomInCamera final : public Component, public NotificationHandlers {
 public:
  ZoomInCamera();

  float fadeSpeed = 2.8f;  // units a second
  int fadeDirection = 1;
  bool setLevelFinishedEffect = false;

  void ZoomInCameraStart();

 private:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
};

}  // namespace resonel

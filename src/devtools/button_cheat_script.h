#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace resonel {

// Shows and hides a panel after five quick presses of the button on its object, or at once on a press of
// that object's collider.
class ButtonCheatScript final : public Component {
 public:
  Ref<Object> pannelCheatButtons;

  // Counts one press of the gesture.
  void ActivateClickCounter();
  // Toggles the panel.
  void Click();
  void ClosePlanel();

 private:
  static constexpr float kTimerStopped = -1;

  void OnCreate() override;
  void OnLateFrame() override;
  void Tint(Color color);

  int activate = 0;
  float timerActivateReset = kTimerStopped;
};

}  // namespace resonel

#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace resonel {

namespace ui {
class Button;
}

// Announces the clicks of the button on its object on the message bus, at most one a second.
class ButtonEvents final : public Component {
 public:
  std::vector<std::string> EventNamesOnClick;

  void ClickEvent();
  void ResetTimer() { timerLock = 0; }

 private:
  void OnFirstFrame() override;

  Ref<ui::Button> button;
  float timerLock = 0;
};

}  // namespace resonel

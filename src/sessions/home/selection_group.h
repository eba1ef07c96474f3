#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace resonel {

class ToggleButton;
namespace ui {
class Button;
}

// What the chakra page and the virtue page have in common: their switches make sounds, and the way on is open
// only while something is selected.
class SelectionGroup : public Component {
 public:
  Ref<ui::Button> _buttonContinue;  // optional; its object carries a ButtonContinue

  void EnableContinueButtonToExit(bool enable);

 protected:
  using Toggles = std::vector<Ref<ToggleButton>>;

  // Calls `reaction` with the index of each toggle that changes from now on.
  void Watch(const Toggles& toggles, const std::function<void(int)>& reaction);
  void React(const Toggles& toggles, int changed);
};

}  // namespace resonel

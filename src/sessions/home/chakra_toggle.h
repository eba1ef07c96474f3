#pragma once

#include "engine/scene/component.h"

namespace resonel {

namespace ui {
class Switch;
}

// Binds the plain switch on its object to one chakra.
class ChakraToggle final : public Component {
 public:
  int soundId = 0;  // the chakra's number

  void ChangeValue(bool IsChecked);

 private:
  void OnFirstFrame() override;

  Ref<ui::Switch> toggle;
};

}  // namespace resonel

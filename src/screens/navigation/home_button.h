#pragma once

#include "engine/scene/component.h"

namespace resonel {

// Shows its "play the last choice" button only while there is such a choice.
class HomeButton final : public Component {
 public:
  Ref<Object> _subButton;
  bool _includeSubButton = false;
  bool isChakra = true;  // or else the virtues'

  void Initialize();

 private:
  void OnFirstFrame() override { Initialize(); }
};

}  // namespace resonel

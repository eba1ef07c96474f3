#pragma once

#include "sessions/home/selection_group.h"

namespace resonel {

// The chakra page's switches, of which any number may be on.
class ButtonChakraGroup final : public SelectionGroup {
 public:
  Toggles tgChakra;

  void ToggleChakraClicked(int toggleNo) { React(tgChakra, toggleNo); }

 private:
  void OnFirstFrame() override {
    Watch(tgChakra, [this](int toggleNo) { ToggleChakraClicked(toggleNo); });
  }
};

}  // namespace resonel

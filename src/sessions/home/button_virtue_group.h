#pragma once

#include "sessions/home/selection_group.h"

namespace resonel {

// The virtue page's switches, of which one at most is on.
class ButtonVirtueGroup final : public SelectionGroup {
 public:
  Toggles tgVirtues;

  void ButtonToggleClicked(int toggleNo);

 private:
  void OnFirstFrame() override;
};

}  // namespace resonel

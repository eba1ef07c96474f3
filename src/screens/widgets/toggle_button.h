#pragma once

#include "screens/widgets/toggle_object.h"

namespace resonel {

// A two-state button: each click of the button on its object toggles it. An "on" object with a canvas group
// fades in instead of appearing at once.
class ToggleButton final : public ToggleObject {
 public:
  void SetOnObjectVisible(bool visible) override;

 private:
  void OnCreate() override;
};

}  // namespace resonel

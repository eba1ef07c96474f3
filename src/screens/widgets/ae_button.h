#pragma once

#include "engine/ui/button.h"

namespace resonel {

// A button that also tells of the primary pointer going down on it.
class AeButton final : public ui::Button {
 public:
  using ButtonDownEvent = Event<>;

  ButtonDownEvent onDown;

  void OnPointerDown(const ui::Pointer& pointer) override {
    Button::OnPointerDown(pointer);
    if (pointer.primary) onDown.Raise();
  }
};

}  // namespace resonel

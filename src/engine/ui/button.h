#pragma once

#include "engine/async/event.h"
#include "engine/ui/control.h"

namespace resonel::ui {

class Button : public Control, public ClickHandler {
 public:
  Event<> clicked;
  // For buttons that act while they are held. Every `pressed` is followed by a `released`.
  Event<> pressed, released;

  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  void OnClick(const Pointer& pointer) override;

 private:
  bool release_owed_ = false;
};

}  // namespace resonel::ui

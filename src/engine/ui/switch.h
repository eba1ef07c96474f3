#pragma once

#include "engine/async/event.h"
#include "engine/ui/control.h"

namespace resonel::ui {

class Box;
class Group;

// A control that a click turns on or off.
class Switch final : public Control, public ClickHandler {
 public:
  // Both optional. The knob slides from the left of its parent to the right; the group shows while on.
  Ref<Box> knob;
  Ref<Group> on_look;

  Event<bool> changed;

  bool on() const { return on_; }
  // Raises `changed` when the value is a new one.
  void SetOn(bool on);
  void SetOnSilently(bool on);

  void OnClick(const Pointer& pointer) override;

 private:
  void OnEnable() override;

  void Show(float position);

  Tween slide_;
  float position_ = 0;
  bool on_ = false;
};

}  // namespace resonel::ui

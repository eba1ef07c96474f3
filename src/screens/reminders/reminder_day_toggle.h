#pragma once

#include "engine/async/event.h"
#include "engine/scene/component.h"

namespace resonel {

namespace ui {
class Image;
class Switch;
}  // namespace ui

// One weekday of a reminder row; it sits on the day's switch.
class ReminderDayToggle final : public Component {
 public:
  Ref<ui::Image> _checkmark;
  Event<> OnToggleUpdated, OnToggleChecked;

  bool IsOn() const;
  // Counts as a click, whether or not the value changes.
  void SetToggle(bool value);
  void ToggleClicked();

 private:
  // Looked up on use: rows are filled while their panel is hidden, before any hook has run.
  ui::Switch& toggle() const;
};

}  // namespace resonel

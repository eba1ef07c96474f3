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
  // Shows a stored day. Unlike a click it reports nothing and asks for no permission: loading the rows at
  // every visit would otherwise flood the analytics and open the permission dialog unasked.
  void SetToggle(bool value);
  // The user's click.
  void ToggleClicked();

 private:
  void ShowCheckmark();
  // Looked up on use: rows are filled while their panel is hidden, before any hook has run.
  ui::Switch& toggle() const;
};

}  // namespace resonel

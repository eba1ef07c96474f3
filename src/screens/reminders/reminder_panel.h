#pragma once

#include <vector>

#include "engine/async/event.h"
#include "engine/scene/component.h"

namespace resonel {

class ReminderDayToggle;
namespace ui {
class Label;
}

// One row of the schedule: a time of day and seven weekdays.
class ReminderPanel final : public Component {
 public:
  Ref<ui::Label> timePickerText;  // "HH:mm"
  Event<ui::Label&> OnPickTimeClicked;

  // Monday first. They are there even while the row is hidden.
  std::vector<ReminderDayToggle*> toggles() const;

  void ButtonPickTime();
};

}  // namespace resonel

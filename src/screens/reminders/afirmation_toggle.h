#pragma once

#include <vector>

#include "engine/async/event.h"
#include "engine/scene/component.h"

namespace resonel {

class ReminderPanel;
namespace ui {
class Image;
class Shimmer;
class Switch;
}  // namespace ui

// The reminder switch, on the switch's own object. Turned on with nothing scheduled, it turns itself off
// again and makes the schedule button shine.
class AfirmationToggle final : public Component {
 public:
  Ref<ui::Image> _imageOn, _imageOff;
  Ref<ui::Shimmer> _uiShinyDateTimePicker;  // optional

  // After a change by the user.
  Event<> OnStateChange;

  bool IsOn() const;
  // The user's change.
  void ChangeValue(bool IsChecked);
  // A change by the app.
  void ChangeValueDinamicaly(bool IsChecked, bool makeButtonSound);
  // Switches on exactly when some row has a day on, and says whether it did.
  bool SetAfirmationToggle(const std::vector<Ref<ReminderPanel>>& reminderPanels, bool makeButtonSound);

 private:
  void OnFirstFrame() override;

  void SwitchOn();
  void SwitchOff();
  void ShowImage(bool on);
  void StartShine();
  Routine SwitchOffSoon();
  Routine StopShineSoon();

  Ref<ui::Switch> _toggle;
  bool _initialized = false;
  RoutineHandle _coroutine;         // SwitchOffSoon
  RoutineHandle _coroutineUiShiny;  // StopShineSoon
};

}  // namespace resonel

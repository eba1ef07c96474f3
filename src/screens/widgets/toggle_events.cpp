/*
 * Turns each change of the switch into notifications: a fixed one first, then those listed for the
 * new state. ChangeValue then locks the switch and starts a timer, which OnFrame runs down before
 * it unlocks the switch.
 */
#include "screens/widgets/toggle_events.h"

#include "core/blocks/notification_center.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/switch.h"

namespace resonel {
namespace {

constexpr float kLockSeconds = 0.42f;

}  // namespace

void ToggleEvents::ChangeValue(bool IsChecked) {
  NotificationCenter& bus = NotificationCenter::DefaultCenter();
  bus.PostNotification(this, "PlayBtn2");
  for (const std::string& name : IsChecked ? EventNamesOnChecked : EventNamesOnUnChecked) {
    bus.PostNotification(this, name, IsChecked);
  }
  toggle->SetInteractable(false);
  timer = kLockSeconds;
}

void ToggleEvents::OnCreate() {
  toggle = object().Get<ui::Switch>();
  toggle->changed.Add(*this, &ToggleEvents::ChangeValue);
}

void ToggleEvents::OnFrame() {
  // The timer runs only while the switch is locked. In all other frames the switch is made
  // interactable, so a lock set from elsewhere also ends once the timer has run out.
  if (!toggle->interactable() && timer > 0) {
    timer -= Time::Step();
  } else {
    toggle->SetInteractable(true);
  }
}

}  // namespace resonel

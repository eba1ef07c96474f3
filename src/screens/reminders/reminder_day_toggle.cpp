/*
 * Keeps one weekday's checkmark in step with its switch; a click also asks for notification
 * permission when the day goes on, and tells listeners and analytics about the change.
 */
#include "screens/reminders/reminder_day_toggle.h"

#include "analytics/report_event.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/switch.h"
#include "screens/reminders/push_notifications_manager.h"

namespace resonel {

ui::Switch& ReminderDayToggle::toggle() const { return *Ref<ui::Switch>(object().Get<ui::Switch>()); }

bool ReminderDayToggle::IsOn() const { return toggle().on(); }

void ReminderDayToggle::SetToggle(bool value) {
  toggle().SetOnSilently(value);
  ShowCheckmark();
}

void ReminderDayToggle::ShowCheckmark() { _checkmark->object().SetActive(IsOn()); }

void ReminderDayToggle::ToggleClicked() {
  ShowCheckmark();
  if (IsOn()) {
    if (const auto& notifications = PushNotificationsManager::Instance) {
      notifications->RaiseNotifPremissionPopup(nullptr, /*delay=*/0, /*conditioned=*/false, /*forced=*/false);
    }
    // OnToggleChecked comes before OnToggleUpdated, and switching a day off raises only the
    // latter.
    OnToggleChecked.Raise();
  }
  OnToggleUpdated.Raise();
  ReportEvent::UserEvents::SendAffirmationScheduleEditDay();
}

}  // namespace resonel

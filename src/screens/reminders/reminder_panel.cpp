/*
 * Finds a row's day toggles by searching the objects below it, and passes a tap on the time to
 * listeners together with the label that shows it.
 */
#include "screens/reminders/reminder_panel.h"

#include "analytics/report_event.h"
#include "engine/scene/object.h"
#include "screens/reminders/reminder_day_toggle.h"

namespace resonel {

std::vector<ReminderDayToggle*> ReminderPanel::toggles() const {
  return object().GetAllBelow<ReminderDayToggle>(Inactive::Include);
}

void ReminderPanel::ButtonPickTime() {
  OnPickTimeClicked.Raise(*timePickerText);
  ReportEvent::UserEvents::SendAffirmationSchedulePickTime();
}

}  // namespace resonel

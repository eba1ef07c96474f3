/*
 * Keeps the reminder schedule and answers questions about it; formatting times and finding the
 * next due date are left to ReminderUtilities.
 */
#include "core/record/messaging.h"

#include <algorithm>

#include "engine/base/log.h"
#include "screens/reminders/reminder_utilities.h"

namespace resonel::inline Olvex::inline Common {

// There is no carry between the two: 25 and 75 give 1:15, not 2:15.
Messaging::ReminderDate::ReminderDate(int hour, int minute, const std::vector<bool>& days)
    : hour(hour % 24), minute(minute % 60) {
  if (days.size() != kDaysInWeek) {
    Log::Error("Invalid days amount!");
    return;
  }
  std::ranges::copy(days, this->days.begin());
}

std::string Messaging::ReminderDate::TimeString() const {
  return ReminderUtilities::TimeIntToString(hour, minute);
}

const std::vector<Messaging::ReminderDate>& Messaging::ReminderDates() const {
  // Static, because the caller gets a reference that must outlive this call.
  static const std::vector<ReminderDate> kNone;
  return reminderDates ? *reminderDates : kNone;
}

void Messaging::SetReminderDates(std::vector<ReminderDate> rows) {
  // An empty list leaves an absent schedule absent, but replaces one that exists, so a schedule
  // whose rows were all removed stays present and empty.
  if (reminderDates || !rows.empty()) reminderDates = std::move(rows);
}

bool Messaging::ReminderDataHasActiveDay() const {
  return std::ranges::any_of(ReminderDates(),
                             [](const ReminderDate& row) { return std::ranges::count(row.days, true) > 0; });
}

DateTime Messaging::DateTimeNextNotification() const {
  return ReminderUtilities::GetClosestDateTime(ReminderDates(), DateTime::Now());
}

}  // namespace resonel::inline Olvex::inline Common

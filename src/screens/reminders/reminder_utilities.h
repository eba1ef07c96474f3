#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/record/messaging.h"

// The date arithmetic of reminder rows, in local time.
namespace resonel::ReminderUtilities {

using Rows = std::span<const Messaging::ReminderDate>;

// "08:05"
std::string TimeIntToString(int hour, int minute);

// The next occurrence of every switched-on weekday, row by row and from Monday on. One that is due right now
// still counts as today's.
std::vector<DateTime> GetWeekdays(Rows rows);
// Each weekday's occurrences in that many weeks from today on, without one that has already passed today.
std::vector<DateTime> GetWeekdays(Rows rows, int numberIncomingWeeks);

// The nearest of GetWeekdays(rows), the first of them on a tie; the minimum date when there is none.
DateTime GetClosestDateTime(Rows rows, const DateTime& closestToDateTime);

// True when at least one switch is off.
bool OnOrOff(const std::vector<bool>& toggles);

}  // namespace resonel::ReminderUtilities

#pragma once

#include <string_view>

#include "core/record/player_data.h"

// What a record can hold. No run of the app writes a session longer than a day, a time beyond the calendar or
// a reminder at hour 99: a copy that holds one was damaged or edited by hand. Such a value is left out where
// the copy is read, with a warning, so that it never reaches the chart, the schedule, a merge or the cloud.
namespace resonel::record_bounds {

// A session lasts six hours at most, and the pauses that join several into one entry are minutes long, so no
// real entry comes near a day.
inline constexpr int kLongestEntrySeconds = 24 * 60 * 60;

// Unix milliseconds from 1970 to the end of the year 9999, the calendar's last day.
bool IsTime(int64_t unix_milliseconds);

// Why the app cannot take the entry or the row as it is, or null when it can.
const char* FaultOf(const HistoryRecord& entry);
const char* FaultOf(const Messaging::ReminderDate& row);

// Leaves out the entries and the reminder rows that cannot be, and forgets the times that cannot be: a
// section's stamp becomes the placeholder, as after a change that the cloud has not confirmed, and a time of
// the device 0. Each is logged as a warning that begins with `source`.
void HoldToWhatCanBe(PlayerData& record, std::string_view source);

}  // namespace resonel::record_bounds

/*
 * Turns reminder rows into concrete dates. OccurrencesFromToday places each switched-on weekday in
 * the seven days that begin today, and the two GetWeekdays overloads then deal with times already
 * past, by moving them a week on or by leaving them out. Both read the clock once, so that all
 * rows are measured against the same moment.
 */
#include "screens/reminders/reminder_utilities.h"

#include <fmt/format.h>

#include <algorithm>

namespace resonel::ReminderUtilities {
namespace {

using namespace std::chrono;

// Each switched-on weekday within the seven days that begin with today, passed or not.
std::vector<DateTime> OccurrencesFromToday(Rows rows, const DateTime& now) {
  std::vector<DateTime> occurrences;
  for (const Messaging::ReminderDate& row : rows) {
    // Wrapped as in a new row, since a damaged file may hold any number.
    const DateTime today_at_time = now.Date() + hours(row.Hour() % 24) + minutes(row.Minute() % 60);
    for (size_t day = 0; day < row.days.size(); ++day) {
      // Weekday subtraction gives 0 to 6 days, never a negative number: on a Wednesday, Friday is
      // 2 days ahead and Monday 5.
      if (row.days[day]) occurrences.push_back(today_at_time + (Monday + days(day) - now.Weekday()));
    }
  }
  return occurrences;
}

}  // namespace

std::string TimeIntToString(int hour, int minute) { return fmt::format("{:02}:{:02}", hour, minute); }

std::vector<DateTime> GetWeekdays(Rows rows) {
  const DateTime now = DateTime::Now();
  std::vector<DateTime> occurrences = OccurrencesFromToday(rows, now);
  for (DateTime& occurrence : occurrences) {
    if (occurrence < now) occurrence += weeks(1);
  }
  return occurrences;
}

std::vector<DateTime> GetWeekdays(Rows rows, int numberIncomingWeeks) {
  const DateTime now = DateTime::Now();
  std::vector<DateTime> occurrences;
  for (const DateTime& first : OccurrencesFromToday(rows, now)) {
    // With two weeks asked for, a time that passed this morning yields only next week's date, and
    // any other yields two. With one week, the passed time yields none.
    for (int week = first < now ? 1 : 0; week < numberIncomingWeeks; ++week) {
      occurrences.push_back(first + weeks(week));
    }
  }
  return occurrences;
}

DateTime GetClosestDateTime(Rows rows, const DateTime& closestToDateTime) {
  const std::vector<DateTime> occurrences = GetWeekdays(rows);
  // ranges::min must not be given an empty range.
  if (occurrences.empty()) return DateTime::Min();
  return std::ranges::min(occurrences, {},
                          [&](const DateTime& time) { return abs(time - closestToDateTime); });
}

bool OnOrOff(const std::vector<bool>& toggles) { return std::ranges::count(toggles, false) > 0; }

}  // namespace resonel::ReminderUtilities

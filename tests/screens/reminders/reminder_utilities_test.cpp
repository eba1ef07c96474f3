/*
 * Pins the clock to a known Monday morning and checks how rows of hour and weekdays turn into
 * concrete reminder times, both through the static helpers and through Messaging, which stores the
 * rows and reports the next one. Expected lists go row by row, and by weekday within a row, not by
 * date.
 */
#include "screens/reminders/reminder_utilities.h"

#include "support/engine_test.h"

namespace resonel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Weekday 0 is Monday and 6 is Sunday; the minute is fixed at 0.
Messaging::ReminderDate Row(int hour, std::initializer_list<size_t> weekdays) {
  std::vector<bool> days(7);
  for (const size_t day : weekdays) days[day] = true;
  return {hour, 0, days};
}

DateTime May(int day, int hour) { return {2026, 5, day, hour}; }

// It is Monday, 4 May, 09:00.
using ReminderUtilitiesTest = EngineTest;

TEST_F(ReminderUtilitiesTest, FindsTheNextOccurrenceOfEachWeekday) {
  const std::vector rows = {Row(9, {0, 6}), Row(8, {0, 1})};
  EXPECT_THAT(ReminderUtilities::GetWeekdays(rows),
              ElementsAre(May(4, 9), May(10, 9), May(11, 8), May(5, 8)));

  // Now Sunday 10 May, 09:01: the 09:00 row has just missed today, so its Sunday moves on to the
  // 17th.
  time.Advance(6 * 24h + 1min);
  EXPECT_THAT(ReminderUtilities::GetWeekdays(rows),
              ElementsAre(May(11, 9), May(17, 9), May(11, 8), May(12, 8)));
}

TEST_F(ReminderUtilitiesTest, DropsWhatHasPassedTodayFromTheComingWeeks) {
  const std::vector rows = {Row(8, {0, 1})};
  EXPECT_THAT(ReminderUtilities::GetWeekdays(rows, 2), ElementsAre(May(11, 8), May(5, 8), May(12, 8)));
}

TEST_F(ReminderUtilitiesTest, PicksTheClosestAndOnATieTheUpperRow) {
  const std::vector rows = {Row(20, {2}), Row(10, {2})};
  // 15:00 lies five hours from both rows, so the order of the rows decides.
  EXPECT_EQ(ReminderUtilities::GetClosestDateTime(rows, May(6, 15)), May(6, 20));

  Messaging messaging;
  messaging.SetReminderDates({Row(8, {})});
  EXPECT_FALSE(messaging.ReminderDataHasActiveDay());
  EXPECT_EQ(messaging.DateTimeNextNotification(), DateTime::Min());
  messaging.SetReminderDates(rows);
  EXPECT_TRUE(messaging.ReminderDataHasActiveDay());
  EXPECT_EQ(messaging.DateTimeNextNotification(), May(6, 10));
}

}  // namespace
}  // namespace resonel

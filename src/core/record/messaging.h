#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/record/section.h"

namespace resonel::inline Olvex::inline Common {

// The affirmation, the reminders that carry it, and the device's push address.
class Messaging : public Section {
 public:
  // One row of the reminder schedule.
  class ReminderDate {
   public:
    static constexpr size_t kDaysInWeek = 7;

    std::array<bool, kDaysInWeek> days{};  // Monday first

    ReminderDate() = default;
    // The hour and the minute wrap around. Any other count of switches than seven is logged and leaves all
    // off.
    ReminderDate(int hour, int minute, const std::vector<bool>& days);

    int Hour() const { return hour; }
    int Minute() const { return minute; }
    std::string TimeString() const;

    bool operator==(const ReminderDate&) const = default;

    static constexpr std::string_view kClassName = "Olvex.Common.Messaging+ReminderDate";
    static void Fields(auto&& field) {
      field("hour", kDeviceOnly, &ReminderDate::hour);
      field("minute", kDeviceOnly, &ReminderDate::minute);
      field("days", kDeviceOnly, &ReminderDate::days);
    }

   private:
    int hour = 0;
    int minute = 0;
  };

  bool Active = false;  // whether reminders are switched on
  std::string Value;    // the affirmation
  std::string Token;
  std::string Topic;
  // The device's clock, in Unix milliseconds, when the affirmation was written here, for as long as the cloud
  // may not have it; 0 once it has. Which of two texts stays is decided by when each was written.
  int64_t lValueWritten = 0;
  // When the affirmation was written, in Unix milliseconds, by the clock of the device that wrote it, or just
  // after the text it was typed over (see `NextTextTime`); 0 where an app that did not keep it wrote the
  // text.
  int64_t lValueTime = 0;

  const std::vector<ReminderDate>& ReminderDates() const;
  void SetReminderDates(std::vector<ReminderDate> rows);
  bool ReminderDataExists() const { return !ReminderDates().empty(); }
  bool ReminderDataHasActiveDay() const;
  // The minimum date when no weekday is switched on.
  DateTime DateTimeNextNotification() const;

  // When the affirmation was written, as far as is known: a text without its own time was written by the
  // section's. A text that has gone up was written no later than the server took it, whatever the clock of
  // the device that wrote it said.
  int64_t ValueWrittenAt() const {
    const int64_t claimed = lValueTime != 0 ? lValueTime : lValueWritten != 0 ? lValueWritten : lTimeStamp();
    const int64_t taken = lTimeStamp();
    return lValueWritten == 0 && taken > 0 ? std::min(claimed, taken) : claimed;
  }

  // The time of a text typed over this one when the device's clock says `clock_ms`: after this one, wherever
  // its time is known to run no later than it was written, as a text that the cloud has taken is bounded by
  // the server's stamp, and a text that was itself timed so. Another text of this device's own clock is not
  // followed, since that clock may since have been set right.
  int64_t NextTextTime(int64_t clock_ms) const {
    if (Value.empty()) return clock_ms;
    const bool bounded = lValueWritten == 0 || lValueTime > lValueWritten;
    return bounded ? std::max(clock_ms, ValueWrittenAt() + 1) : clock_ms;
  }

  DateTime DateTimeStamp() const { return oTimeStamp.LocalTime(); }
  void oTimeStampUpdate() { oTimeStamp = Stamp::Placeholder(); }

  static constexpr std::string_view kClassName = "Olvex.Common.Messaging";
  static void Fields(auto&& field) {
    field("oTimeStamp", "TS", &Messaging::oTimeStamp);
    field("reminderDates", kDeviceOnly, &Messaging::reminderDates);
    field("Active", "A", &Messaging::Active);
    field("Value", "V", &Messaging::Value);
    field("Token", "T", &Messaging::Token);
    field("Topic", "TP", &Messaging::Topic);
    field("lValueWritten", kDeviceOnlyAddedLater, &Messaging::lValueWritten);
    field("lValueTime", KeyAddedLater{"VT"}, &Messaging::lValueTime);
  }

 private:
  std::optional<std::vector<ReminderDate>> reminderDates;  // absent until there has been a row
};

}  // namespace resonel::inline Olvex::inline Common

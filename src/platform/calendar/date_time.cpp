/*
 * Keeps a moment as one count of 100-nanosecond ticks from 1970 on its own wall clock, and works
 * out the calendar fields from that count on request. The constructor throws on impossible values,
 * while conversions and arithmetic go through FromReading, which stops at the ends of the range.
 * Local time depends on the TimeZone of the current engine.
 */
#include "platform/calendar/date_time.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/engine.h"
#include "platform/calendar/time_zone.h"

namespace resonel::platform {
namespace {

using namespace std::chrono;

sys_days DayOf(TimeSpan reading) { return sys_days(floor<days>(reading)); }

seconds LocalOffsetAt(TimeSpan since_1970) {
  const TimeZone* zone = Engine::Current().Find<TimeZone>();
  return zone ? zone->OffsetAt(sys_seconds(floor<seconds>(since_1970))) : 0s;
}

// No zone changes its offset twice in two days, so only the offsets a day before and after can apply.
seconds OffsetOfLocalReading(TimeSpan reading) {
  // With offsets of 1h and 2h, a skipped 02:30 fits neither and a repeated 02:30 fits both; the
  // smaller offset, 1h, then wins and gives 01:30 UTC. Far from a change the two are equal.
  const auto [standard, summer] = std::minmax({LocalOffsetAt(reading - 24h), LocalOffsetAt(reading + 24h)});
  const auto fits = [reading](seconds offset) { return LocalOffsetAt(reading - offset) == offset; };
  return fits(summer) && !fits(standard) ? summer : standard;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind) : kind_(kind) {
  const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
  // The calendar types hold narrow numbers, so a month of 257 could pass for another one; the
  // range checks catch that, and ok() catches days such as 30 February.
  const year_month_day date = std::chrono::year(year) / month / day;
  if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() ||
      !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
    throw std::out_of_range(fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02} is not a valid date and time.",
                                        year, month, day, hour, minute, second));
  }
  reading_ = sys_days(date).time_since_epoch() + hours(hour) + minutes(minute) + seconds(second);
}

DateTime DateTime::FromReading(TimeSpan since_1970, Kind kind) {
  DateTime time;
  time.reading_ = std::clamp(since_1970, kFirst, kLast);
  time.kind_ = kind;
  return time;
}

DateTime DateTime::FromUnixMilliseconds(int64_t count) {
  // Clamped while still in milliseconds, because turning a large count into ticks would overflow.
  return FromReading(std::clamp(milliseconds(count), floor<milliseconds>(kFirst), floor<milliseconds>(kLast)),
                     Kind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocal(); }

DateTime DateTime::UtcNow() { return FromReading(Time::Utc().time_since_epoch(), Kind::Utc); }

int DateTime::Year() const { return static_cast<int>(year_month_day(DayOf(reading_)).year()); }
int DateTime::Month() const { return static_cast<unsigned>(year_month_day(DayOf(reading_)).month()); }
int DateTime::Day() const { return static_cast<unsigned>(year_month_day(DayOf(reading_)).day()); }
int DateTime::Hour() const { return TimeOfDay() / 1h; }
int DateTime::Minute() const { return TimeOfDay() % 1h / 1min; }
int DateTime::Second() const { return TimeOfDay() % 1min / 1s; }
weekday DateTime::Weekday() const { return DayOf(reading_); }
DateTime DateTime::Date() const { return FromReading(floor<days>(reading_), kind_); }
// Rounding down, not towards zero, keeps this positive before 1970: a reading of -1h gives 23h.
TimeSpan DateTime::TimeOfDay() const { return reading_ - floor<days>(reading_); }

DateTime DateTime::ToLocal() const {
  if (kind_ == Kind::Local) return *this;
  const seconds offset = LocalOffsetAt(reading_);
  DateTime local = FromReading(reading_ + offset, Kind::Local);
  // Lets ToUtc return to the same moment even within a repeated hour. Results of arithmetic and
  // Date do not carry it.
  local.known_offset_ = offset;
  return local;
}

DateTime DateTime::ToUtc() const {
  if (kind_ == Kind::Utc) return *this;
  return FromReading(reading_ - (known_offset_ ? seconds(*known_offset_) : OffsetOfLocalReading(reading_)),
                     Kind::Utc);
}

DateTime DateTime::operator+(TimeSpan span) const {
  // A span as long as the whole range already reaches either end, and limiting it keeps the sum
  // from overflowing.
  return FromReading(reading_ + std::clamp(span, kFirst - kLast, kLast - kFirst), kind_);
}

}  // namespace resonel::platform

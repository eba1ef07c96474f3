#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace resonel::platform {

// Any coarser whole-number duration converts to it: `now + std::chrono::days(1)`, `end - start <= 7min`.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// What a calendar and a clock on the wall show, from year 1 to 9999. Comparing and subtracting use that
// reading alone and convert no zones; arithmetic stops at the ends of the range. Names and patterns are US
// English.
class DateTime {
 public:
  // Whose wall it is. An unspecified one counts as local when converted to UTC, and as UTC the other way.
  enum class Kind : uint8_t { Unspecified, Utc, Local };

  // The minimum date, 0001-01-01 00:00:00.
  DateTime() = default;
  // Throws std::out_of_range for values that form no date and time.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           Kind kind = Kind::Unspecified);

  static DateTime Min() { return {}; }
  static DateTime FromReading(TimeSpan since_1970, Kind kind = Kind::Unspecified);
  static DateTime FromUnixMilliseconds(int64_t milliseconds);  // in UTC

  // From the running engine's clock and its TimeZone service.
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today() { return Now().Date(); }

  // Reads the common forms: "2026-05-04", "2026-05-04T08:00:00.5Z", "5/4/2026 8:00:00 AM", "4.5.2026 08:00",
  // "Mon, 04 May 2026 08:00:00 GMT", "May 4, 2026". A text that names a zone gives local time.
  static std::optional<DateTime> Parse(std::string_view text);
  // The whole text must follow the pattern (see Format); missing parts are those of the minimum date.
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

  Kind kind() const { return kind_; }
  // The reading's distance from 1970-01-01 00:00 on the same wall.
  TimeSpan Since1970() const { return reading_; }
  int Year() const;
  int Month() const;  // 1 to 12
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  std::chrono::weekday Weekday() const;
  DateTime Date() const;  // its midnight
  TimeSpan TimeOfDay() const;

  DateTime ToLocal() const;
  // A reading that the change to daylight saving skips or repeats is taken as standard time, unless it came
  // straight from Now or ToLocal, which remember their offset.
  DateTime ToUtc() const;

  // yyyy; M MM MMM MMMM; d dd ddd dddd; H HH; h hh with tt for AM and PM; mm; ss. All else stands for itself.
  std::string Format(std::string_view pattern) const;
  // As "5/4/2026 8:00:00 AM", which Parse reads back.
  std::string ToString() const { return Format("M/d/yyyy h:mm:ss tt"); }

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  TimeSpan operator-(const DateTime& other) const { return reading_ - other.reading_; }
  bool operator==(const DateTime& other) const { return reading_ == other.reading_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return reading_ <=> other.reading_; }

 private:
  static constexpr TimeSpan kFirst = std::chrono::days(-719'162);
  static constexpr TimeSpan kLast = std::chrono::days(2'932'897) - TimeSpan(1);

  TimeSpan reading_ = kFirst;
  std::optional<std::chrono::duration<int32_t>> known_offset_;
  Kind kind_ = Kind::Unspecified;
};

std::ostream& operator<<(std::ostream& stream, const DateTime& time);

}  // namespace resonel::platform

namespace resonel {
using platform::DateTime;
using platform::TimeSpan;
}  // namespace resonel

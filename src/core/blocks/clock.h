#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/calendar/date_time.h"

namespace resonel {

// A date-time that converts to and from Unix milliseconds without regard to zones, and a source of the
// current time that can be shifted for trying things out. Text that is no number or date throws
// std::invalid_argument.
class Clock {
 public:
  // From 0001-01-01 to the epoch.
  static constexpr int64_t MS_EPOCH = 62'135'596'800'000;
  static constexpr int64_t MS_IN_SECOND = 1000;
  static constexpr int64_t MS_IN_MINUTE = 60 * MS_IN_SECOND;
  static constexpr int64_t MS_IN_HOUR = 60 * MS_IN_MINUTE;
  static constexpr int64_t MS_IN_DAY = 24 * MS_IN_HOUR;
  static constexpr int64_t MS_IN_WEEK = 7 * MS_IN_DAY;

  Clock() : Clock(NowDateTime()) {}
  explicit Clock(const DateTime& aDateTime) : mDateTime(aDateTime) {}
  explicit Clock(int64_t aUnixTimeStamp) : Clock(UnixTimeStampToDateTime(aUnixTimeStamp)) {}
  explicit Clock(std::string_view aUnixTimeStamp);
  // Throws std::out_of_range for values that form no date and time.
  Clock(int aYear, int aMonth, int aDay, int aHour = 0, int aMin = 0, int aSec = 0)
      : mDateTime(aYear, aMonth, aDay, aHour, aMin, aSec) {}

  const DateTime& GetDateTime() const { return mDateTime; }
  std::string GetString() const { return mDateTime.ToString(); }
  int64_t GetUnixTimeStamp() const { return DateTimeToUnixTimeStamp(mDateTime); }
  // Moves on by milliseconds, and drops anything finer.
  Clock& Tick(int64_t aDeltaTime);

  static DateTime Epoch() { return mEpochDateTime; }
  static DateTime UnixTimeStampToDateTime(int64_t aUnixTimeStamp);
  static int64_t DateTimeToUnixTimeStamp(const DateTime& aDateTime);

  // ---- The shifted time

  static int64_t Now();           // from UTC
  static DateTime NowDateTime();  // local
  // Makes NowDateTime read this now, and run on from there.
  static void SetTimeOffset(const DateTime& aDateTime);
  // Shifts the time by that many milliseconds more; any other text changes nothing.
  static void SetTimeOffset(std::string_view aDurationMS);
  // Makes Now read this now, in any zone.
  static void SetDebugTimeMS(int64_t aTimeMS);
  static void SetDebugTimeMS(std::string_view aTimeMS);
  static void SetDebugTimeMS(const DateTime& aTime) { SetTimeOffset(aTime); }
  static TimeSpan GetTimeOffset();
  static int64_t GetTimeOffsetMS();

  // ---- Dates of mail and the web

  static DateTime ParseRfc1123Date(std::string_view aDate);
  // The first date in the text, in UTC if it names a zone; the minimum date when there is none.
  static DateTime ParseRfc2822Date(std::string date);

 private:
  static inline const DateTime mEpochDateTime{1970, 1, 1};

  DateTime mDateTime;
};

}  // namespace resonel

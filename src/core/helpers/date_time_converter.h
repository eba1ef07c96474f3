#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>

#include "platform/calendar/date_time.h"

// Unix times as UTC date-times.
namespace resonel::DateTimeConverter {

inline DateTime TimeStampMilisecondsToDateTime(int64_t milliseconds) {
  return DateTime::FromUnixMilliseconds(milliseconds);
}

DateTime TimeStampMilisecondsToDateTime(std::unsigned_integral auto milliseconds) {
  return DateTime::FromUnixMilliseconds(std::min<uint64_t>(milliseconds, INT64_MAX));
}

inline DateTime TimeStampSecondsToDateTime(int64_t seconds) {
  return DateTime::FromUnixMilliseconds(std::clamp(seconds, INT64_MIN / 1000, INT64_MAX / 1000) * 1000);
}

// Whole days from that time's UTC reading to the local reading of now.
inline int TimeStampMilisecondsToCurrentAgeInDays(int64_t milliseconds) {
  return (DateTime::Now() - TimeStampMilisecondsToDateTime(milliseconds)) / std::chrono::days(1);
}

}  // namespace resonel::DateTimeConverter

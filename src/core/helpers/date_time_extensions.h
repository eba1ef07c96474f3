/*
 * Converts a date-time to Unix milliseconds or seconds, as a number or decimal text, by way of
 * UTC.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/calendar/date_time.h"

// Unix time of a date-time; one of unspecified kind counts as local.
namespace resonel::DateTimeExtensions {

inline int64_t ToUnixTimeMilliSeconds(const DateTime& time) {
  return std::chrono::floor<std::chrono::milliseconds>(time.ToUtc().Since1970()).count();
}

inline int64_t ToUnixTimeSeconds(const DateTime& time) {
  // Rounds down before 1970 too: 1.5 seconds before the epoch gives -2, where a duration_cast
  // would give -1.
  return std::chrono::floor<std::chrono::seconds>(time.ToUtc().Since1970()).count();
}

inline std::string ToUnixTimeMilliSecondsString(const DateTime& time) {
  return std::to_string(ToUnixTimeMilliSeconds(time));
}

inline std::string ToUnixTimeSecondsString(const DateTime& time) {
  return std::to_string(ToUnixTimeSeconds(time));
}

}  // namespace resonel::DateTimeExtensions

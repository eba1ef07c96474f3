/*
 * Builds log entries stamped in Unix milliseconds; the constructor without a time hands the
 * present in UTC to the one that takes it.
 */
#include "core/record/history.h"

#include "core/helpers/date_time_extensions.h"

namespace resonel::inline Olvex::inline Common {

HistoryRecord::HistoryRecord(int length, eHistoryType type)
    : HistoryRecord(length, type, DateTime::UtcNow()) {}

HistoryRecord::HistoryRecord(int length, eHistoryType type, const DateTime& time)
    : Section{Stamp::At(DateTimeExtensions::ToUnixTimeMilliSeconds(time))},
      LenghtInSeconds(length),
      HistoryType(type) {}

}  // namespace resonel::inline Olvex::inline Common

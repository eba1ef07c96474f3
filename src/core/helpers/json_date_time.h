#pragma once

#include <cstdint>

#include "platform/calendar/date_time.h"

namespace resonel {

// A moment as one number, for formats that have no dates.
struct JsonDateTime {
  int64_t value = 0;  // in units of 100 ns since 1601-01-01 UTC

  JsonDateTime() = default;
  explicit JsonDateTime(const DateTime& time);
  explicit operator DateTime() const;  // in UTC
};

}  // namespace resonel

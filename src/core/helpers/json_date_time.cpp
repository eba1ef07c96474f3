/*
 * Converts moments to a count of ticks and back, measuring both ways from the same UTC origin so
 * that the two agree.
 */
#include "core/helpers/json_date_time.h"

#include "engine/base/log.h"

namespace resonel {
namespace {

DateTime Origin() { return DateTime(1601, 1, 1, 0, 0, 0, DateTime::Kind::Utc); }

}  // namespace

JsonDateTime::JsonDateTime(const DateTime& time) : value((time.ToUtc() - Origin()).count()) {
  Log::Info("Converted to JDT");
}

JsonDateTime::operator DateTime() const {
  Log::Info("Converted to time");
  return Origin() + TimeSpan(value);
}

}  // namespace resonel

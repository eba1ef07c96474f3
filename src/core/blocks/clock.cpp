/*
 * Keeps a clock that can be shifted against the system's. The one offset, mModifier, is added by
 * Now in UTC and by NowDateTime in local time; the setters turn a wanted time or a duration into
 * that offset, from which the clock runs on. Time stamps are milliseconds from Epoch(). The date
 * parsers neither read nor change the offset.
 */
#include "core/blocks/clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

#include "engine/base/strings.h"
#include "engine/scene/engine.h"

namespace resonel {
namespace {

using namespace std::chrono_literals;

constexpr std::pair<std::string_view, std::string_view> kZoneOffsets[] = {
    {"BST", "+0100"}, {"GMT", "-0000"}, {"EDT", "-0400"}, {"EST", "-0500"}, {"CDT", "-0500"},
    {"CST", "-0600"}, {"MDT", "-0600"}, {"MST", "-0700"}, {"PDT", "-0700"}, {"PST", "-0800"}};
constexpr auto kLargestZoneOffset = 14h;

PerRun<TimeSpan> mModifier;

template <typename T>
T Required(std::optional<T> parsed, std::string_view text, std::string_view what) {
  if (!parsed) throw std::invalid_argument(fmt::format("'{}' is not {}.", text, what));
  return *parsed;
}

int64_t Number(std::string_view text) {
  return Required(ParseInteger<int64_t>(text), text, "a 64-bit integer");
}

// No step that stays within the calendar is changed, and no sum with a time stamp overflows.
int64_t Bounded(int64_t step) { return std::clamp(step, INT64_MIN / 2, INT64_MAX / 2); }

// Of a sign and four digits.
std::optional<TimeSpan> ZoneOffset(std::string_view zone) {
  // "-0530" gives 5 h 30 min, returned as negative. The limit is tested before the sign is
  // applied, so it holds in both directions: 1400 passes, 1401 does not.
  const auto offset = Number(zone.substr(1, 2)) * 1h + Number(zone.substr(3, 2)) * 1min;
  if (offset > kLargestZoneOffset) return std::nullopt;
  return zone[0] == '-' ? -offset : offset;
}

}  // namespace

Clock::Clock(std::string_view aUnixTimeStamp) : Clock(Number(aUnixTimeStamp)) {}

Clock& Clock::Tick(int64_t aDeltaTime) { return *this = Clock(GetUnixTimeStamp() + Bounded(aDeltaTime)); }

DateTime Clock::UnixTimeStampToDateTime(int64_t aUnixTimeStamp) {
  return Epoch() + DateTime::FromUnixMilliseconds(aUnixTimeStamp).Since1970();
}

int64_t Clock::DateTimeToUnixTimeStamp(const DateTime& aDateTime) { return (aDateTime - Epoch()) / 1ms; }

int64_t Clock::Now() { return DateTimeToUnixTimeStamp(DateTime::UtcNow() + *mModifier); }

DateTime Clock::NowDateTime() { return DateTime::Now() + *mModifier; }

// Measured against the local time, so aDateTime has to be a local reading too. SetDebugTimeMS
// measures against UTC.
void Clock::SetTimeOffset(const DateTime& aDateTime) { *mModifier = aDateTime - DateTime::Now(); }

void Clock::SetTimeOffset(std::string_view aDurationMS) {
  // Now() already contains the present offset, so calls add up: "60000" twice sets the clock two
  // minutes ahead. Text that is no integer changes nothing here, while SetDebugTimeMS throws on
  // it.
  if (const auto duration = ParseInteger<int64_t>(aDurationMS)) SetDebugTimeMS(Now() + Bounded(*duration));
}

void Clock::SetDebugTimeMS(int64_t aTimeMS) {
  *mModifier = UnixTimeStampToDateTime(aTimeMS) - DateTime::UtcNow();
}

void Clock::SetDebugTimeMS(std::string_view aTimeMS) { SetDebugTimeMS(Number(aTimeMS)); }

TimeSpan Clock::GetTimeOffset() { return *mModifier; }

int64_t Clock::GetTimeOffsetMS() { return *mModifier / 1ms; }

DateTime Clock::ParseRfc1123Date(std::string_view aDate) {
  return Required(DateTime::Parse(aDate), aDate, "a date");
}

DateTime Clock::ParseRfc2822Date(std::string date) {
  static const std::regex pattern(
      R"((\d{1,2} (?:Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \d{4} \d{2}:\d{2})(:\d{2})?)"
      R"((?: ([+-]\d{4}))?)",
      std::regex::icase);
  // The pattern knows zones only as a sign and four digits. A name missing from the table stays as
  // it is, and the date is then read as one without a zone.
  for (const auto& [name, offset] : kZoneOffsets) date = ReplaceAll(date, name, offset);
  std::smatch match;
  // Text without a date yields DateTime::Min(), but a date that is found and cannot be read, or a
  // zone beyond the limit, throws.
  if (!std::regex_search(date, match, pattern)) return DateTime::Min();

  const std::string text = match.str(1) + (match[2].matched ? match.str(2) : ":00");
  const DateTime reading = Required(DateTime::ParseExact(text, "d MMM yyyy HH:mm:ss"), text, "a date");
  const std::string zone = match[3];
  if (zone.empty()) return reading;
  // The offset is subtracted to reach UTC: 12:00:00 at +0100 becomes 11:00:00, and 12:00:00 EST,
  // which is -0500, becomes 17:00:00.
  return DateTime::FromReading(reading.Since1970() - Required(ZoneOffset(zone), zone, "a zone"),
                               DateTime::Kind::Utc);
}

}  // namespace resonel

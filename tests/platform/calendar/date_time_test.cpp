/*
 * Checks how DateTime converts, parses, formats and limits its values. The fixtures supply an
 * engine whose clock stands at 09:00 UTC on 4 May 2026 and a time zone provided to it, which the
 * static calls such as Now and the conversions to and from local time rely on. The plain DateTime
 * tests need neither.
 */
#include "platform/calendar/date_time.h"

#include "platform/calendar/time_zone.h"
#include "support/engine_test.h"
#include "support/named_zone.h"

namespace resonel::platform {
namespace {

using namespace std::chrono_literals;

DateTime Utc(int month, int day, int hour, int minute) {
  return DateTime(2026, month, day, hour, minute, 0, DateTime::Kind::Utc);
}

class DateTimeInBerlin : public EngineTest {
 protected:
  DateTimeInBerlin() { engine.Provide(NamedZone("Europe/Berlin")); }
};

TEST_F(DateTimeInBerlin, ReadsTheEnginesClock) {
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 5, 4, 9));
  EXPECT_EQ(DateTime::Now(), DateTime(2026, 5, 4, 11));
  EXPECT_EQ(DateTime::Today(), DateTime(2026, 5, 4));
}

TEST_F(DateTimeInBerlin, ConvertsAroundTheChangesOfTheClocks) {
  // The skipped 2:30 is read with the offset before the change, one hour, and gives 1:30 UTC. The
  // repeated 2:30 counts as its second pass, also at one hour, and gives 1:30 UTC as well.
  const struct {
    DateTime local, utc;
  } cases[] = {
      {{2026, 3, 29, 1, 59}, Utc(3, 29, 0, 59)},   {{2026, 3, 29, 2, 30}, Utc(3, 29, 1, 30)},  // skipped
      {{2026, 3, 29, 3, 0}, Utc(3, 29, 1, 0)},     {{2026, 10, 25, 1, 59}, Utc(10, 24, 23, 59)},
      {{2026, 10, 25, 2, 30}, Utc(10, 25, 1, 30)},  // repeated
  };
  for (const auto& [local, utc] : cases) EXPECT_EQ(local.ToUtc(), utc) << local;

  // Both moments show 2:30 on the clock, yet each must return to its own UTC time. A converted
  // value therefore has to remember which pass it came from.
  for (const DateTime& utc : {Utc(10, 25, 0, 30), Utc(10, 25, 1, 30)}) {
    EXPECT_EQ(utc.ToLocal(), DateTime(2026, 10, 25, 2, 30));
    EXPECT_EQ(utc.ToLocal().ToUtc(), utc);
  }
}

TEST_F(DateTimeInBerlin, ParsesTheCommonForms) {
  const DateTime evening(2026, 5, 4, 20, 15);
  // Texts with a zone are turned into local time: 12:45 at -05:30 is 18:15 UTC and so 20:15 in
  // Berlin. Slashes put the month first, dots the day. Entries without a time must be refused.
  const struct {
    const char* text;
    std::optional<DateTime> time;
  } cases[] = {
      {" 2026-05-04 ", evening.Date()},
      {"2026-05-04 20:15", evening},
      {"2026-05-04T20:15:07.25", evening + 7250ms},
      {"2026-05-04T18:15:00Z", evening},
      {"2026-05-04T12:45:00-05:30", evening},
      {"5/4/2026 8:15:00 PM", evening},
      {"05/04/2026 12:00 am", evening.Date()},
      {"4.5.2026 20:15", evening},
      {"Mon, 04 May 2026 18:15:00 GMT", evening},
      {"Monday, May 4, 2026 8:15 PM", evening},
      {"4 June 2026", DateTime(2026, 6, 4)},
      {"1/1/0001 12:00:00 AM", DateTime::Min()},
      {""},
      {"0"},
      {"2026-02-29"},
      {"2026-05-04 24:00"},
      {"5/4/2026 13:00 PM"},
      {"2026-05-04 soon"},
  };
  for (const auto& [text, time] : cases) EXPECT_EQ(DateTime::Parse(text), time) << text;
  EXPECT_EQ(DateTime::ParseExact("4 may 2026 20:15", "d MMM yyyy HH:mm"), evening);
  // The pattern ends at the minutes, and text left over after it is an error.
  EXPECT_EQ(DateTime::ParseExact("4 May 2026 20:15:00", "d MMM yyyy HH:mm"), std::nullopt);
}

using SystemZone = EngineTest;

TEST_F(SystemZone, FollowsEveryFormOfTheVariable) {
  const char* variable = std::getenv("TZ");
  // Copied because setenv may invalidate the pointer that getenv returned.
  const std::optional<std::string> before = variable ? std::optional(variable) : std::nullopt;
  // Offsets as they apply on the engine's date in May. In the POSIX form the sign is reversed, so
  // JST-9 lies nine hours ahead of UTC. An empty or unknown name falls back to UTC.
  const std::pair<const char*, std::chrono::minutes> cases[] = {
      {"America/New_York", -4h},
      {":/usr/share/zoneinfo/Asia/Kolkata", 5h + 30min},
      {"JST-9", 9h},
      {"CET-1CEST,M3.5.0,M10.5.0/3", 2h},
      {"", 0h},
      {"Nowhere/Land", 0h}};
  for (const auto& [name, offset] : cases) {
    setenv("TZ", name, /*overwrite=*/1);
    engine.Provide(TimeZone::OfSystem());
    EXPECT_EQ(DateTime::Now() - DateTime::UtcNow(), offset) << name;
  }
  // The variable belongs to the whole process, so later tests would otherwise inherit the last
  // case.
  before ? setenv("TZ", before->c_str(), /*overwrite=*/1) : unsetenv("TZ");
}

TEST(DateTime, FormatsByPattern) {
  EXPECT_EQ(DateTime(2024, 5, 6, 8).Format("dddd, dd MMMM yyyy  HH:mm"), "Monday, 06 May 2024  08:00");
  EXPECT_EQ(DateTime(1969, 12, 31, 12, 5, 9).Format("ddd d MMM, h:mm:ss tt"), "Wed 31 Dec, 12:05:09 PM");
  EXPECT_EQ(DateTime::Min().ToString(), "1/1/0001 12:00:00 AM");
}

TEST(DateTime, StaysWithinItsRange) {
  // Cut down to eight bits, 257 would become month 1 and pass, so the check has to see the full
  // number.
  EXPECT_THROW(DateTime(2026, 257, 1), std::out_of_range);
  EXPECT_THROW(DateTime(10'000, 1, 1), std::out_of_range);
  // Arithmetic and conversion stop at the ends of the range, whereas the constructor throws.
  EXPECT_EQ(DateTime::Min() - 24h, DateTime(1, 1, 1));
  EXPECT_EQ(DateTime::FromUnixMilliseconds(INT64_MAX).ToString(), "12/31/9999 11:59:59 PM");
}

}  // namespace
}  // namespace resonel::platform

/*
 * Checks the clock's conversions, its shifted time and its date parsers in the zone of Tokyo, nine
 * hours ahead of UTC, so that local and universal time cannot be mixed up unnoticed.
 */
#include "core/blocks/clock.h"

#include "support/engine_test.h"
#include "support/named_zone.h"

namespace resonel {
namespace {

using namespace std::chrono_literals;

class ClockInTokyo : public EngineTest {
 protected:
  ClockInTokyo() { engine.Provide(NamedZone("Asia/Tokyo")); }
};

TEST_F(ClockInTokyo, ConvertsTimeStampsWithoutZones) {
  EXPECT_EQ(Clock("1000").Tick(500).GetDateTime(), Clock::Epoch() + 1500ms);
  EXPECT_EQ(Clock(1, 1, 1).GetUnixTimeStamp(), -Clock::MS_EPOCH);
  // This is 1.5 ms before the epoch. The result of -1 shows that the fraction is cut towards zero
  // and not rounded down to -2.
  EXPECT_EQ(Clock(Clock::Epoch() - 1500us).GetUnixTimeStamp(), -1);
  EXPECT_EQ(Clock().GetString(), "5/4/2026 6:00:00 PM");
  EXPECT_THROW(Clock("soon"), std::invalid_argument);
}

TEST_F(ClockInTokyo, RunsOnFromAShiftedTime) {
  EXPECT_EQ(Clock::GetTimeOffsetMS(), 0);
  Clock::SetTimeOffset(DateTime(2026, 5, 5, 18));
  time.Advance(1min);
  EXPECT_EQ(Clock::NowDateTime(), DateTime(2026, 5, 5, 18, 1));

  // A text is added to the offset of one day that is already set, and one that is not a number
  // changes nothing.
  Clock::SetTimeOffset("-1000");
  Clock::SetTimeOffset("later");
  EXPECT_EQ(Clock::GetTimeOffsetMS(), Clock::MS_IN_DAY - 1000);

  Clock::SetDebugTimeMS("5000");
  EXPECT_EQ(Clock::Now(), 5000);
  EXPECT_EQ(Clock::NowDateTime(), DateTime(1970, 1, 1, 9, 0, 5));
}

TEST_F(ClockInTokyo, ReadsTheDatesOfMailAndTheWeb) {
  const auto at = [](int hour, int minute, int second = 30) {
    return DateTime(2019, 3, 5, hour, minute, second);
  };
  // The results are in UTC: 10:20 EST is 15:20, and 10:20 at +0130 is 8:50. A text without a date
  // gives the minimum.
  const std::pair<const char*, DateTime> cases[] = {
      {"Tue, 05 Mar 2019 10:20:30 GMT", at(10, 20)},
      {"Tue, 05 Mar 2019 10:20:30 EST", at(15, 20)},
      {"Date: 05 mar 2019 10:20:30 +0130 (x)", at(8, 50)},
      {"05 Mar 2019 10:20:30 -0530", at(15, 50)},
      {"5 Mar 2019 10:20", at(10, 20, 0)},
      {"no date", DateTime::Min()},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Clock::ParseRfc2822Date(text), expected) << text;
  for (const char* text : {"31 Apr 2019 10:20", "5 Mar 2019 24:00", "5 Mar 2019 10:20 +1401"}) {
    EXPECT_THROW(Clock::ParseRfc2822Date(text), std::invalid_argument) << text;
  }
  // This parser answers in local time, so 10:20 GMT becomes 19:20, and it throws where the other
  // one gives the minimum.
  EXPECT_EQ(Clock::ParseRfc1123Date(cases[0].first), at(19, 20));
  EXPECT_THROW(Clock::ParseRfc1123Date("no date"), std::invalid_argument);
}

}  // namespace
}  // namespace resonel

/*
 * Pins down small conversions: enum members to text and back, rounding, the app's running time,
 * and dates to Unix time, JSON and ages in days. The time tests move the engine's clock by hand or
 * provide a named zone, so their results are exact.
 */
#include "core/helpers/date_time_converter.h"
#include "core/helpers/date_time_extensions.h"
#include "core/helpers/global_enums.h"
#include "core/helpers/global_properties.h"
#include "core/helpers/json_date_time.h"
#include "core/helpers/math_extensions.h"
#include "core/record/record_enums.h"
#include "support/engine_test.h"
#include "support/named_zone.h"

namespace resonel {
namespace {

using namespace GlobalEnums;
using namespace std::chrono_literals;

// A value gives its description, else its member's name, else its number: 50 has a member, 48 has
// none.
TEST(GlobalEnums, DescribesMembersOrElseNamesThem) {
  EXPECT_EQ(GetEnumDescription(eVirtues::None), "my own way");
  EXPECT_EQ(GetEnumDescription(eVirtues::Health), "Health");
  EXPECT_EQ(GetEnumDescription(eChakraNames::Ajna), "Forehead");
  EXPECT_EQ(GetEnumDescription(eChakraNames(-1)), "-1");
  EXPECT_EQ(GetEnumDescription(eSoundSessionType::nature), "Nature Soundscapes");
  EXPECT_EQ(GetEnumDescription(eAspectRatio::unknown), "unknown");
  EXPECT_EQ(GetEnumDescription(eOnboardingState(50)), "SceneFinishShow");
  EXPECT_EQ(GetEnumDescription(eOnboardingState(48)), "48");
}

TEST(GlobalEnums, ReadsANameOrANumber) {
  EXPECT_EQ(ParseEnum<eVirtues>("bLISS"), eVirtues::Bliss);
  EXPECT_EQ(ToEnum<eVirtues>("Bliss"), eVirtues::Bliss);
  EXPECT_EQ(ToEnum<eVirtues>("-1"), eVirtues::None);
  // ToEnum minds the case, unlike ParseEnum above, and a number must fill the whole text with one
  // sign at most.
  for (const char* text : {"bliss", "", "4x", "+-1"})
    EXPECT_THROW(ToEnum<eVirtues>(text), std::invalid_argument);
}

TEST(MathExtensions, Rounds) {
  using namespace MathExtensions;
  // 15 goes up to 20, while -16 goes to -10 and not to the nearer -20.
  EXPECT_THAT((std::array{Round(14, 10), Round(15, 10), Round(-16, 10)}), testing::ElementsAre(10, 20, -10));
  EXPECT_THROW(Round(5, 15), std::out_of_range);
  // The result moves away from zero and never stays put: 10 is already a multiple of 5, yet gives
  // 15.
  EXPECT_THAT((std::array{RoundToNext(7, 5), RoundToNext(-7, 5), RoundToNext(10, 5)}),
              testing::ElementsAre(10, -10, 15));
}

using TimeConversions = EngineTest;

TEST_F(TimeConversions, RoundTheRunningTimeHalvesToEven) {
  time.Advance(2.5s);
  // 2.5 rounds to 2, and a second later 3.5 rounds to 4.
  EXPECT_EQ(GlobalProperties::RealtimeSinceAppStartInt(), 2);
  time.Advance(1s);
  EXPECT_EQ(GlobalProperties::RealtimeSinceAppStartInt(), 4);
  time.Advance(8.8456s);
  EXPECT_EQ(GlobalProperties::RealtimeSinceAppStartDecimal(), 12.35);
}

TEST_F(TimeConversions, MindTheZone) {
  engine.Provide(NamedZone("Asia/Tokyo"));
  const DateTime local(1970, 1, 1, 9, 0, 1);
  EXPECT_EQ(DateTimeExtensions::ToUnixTimeMilliSecondsString(local), "1000");
  EXPECT_EQ(DateTimeExtensions::ToUnixTimeSeconds(DateTimeConverter::TimeStampSecondsToDateTime(7)), 7);
  // The value counts steps of 100 nanoseconds from 1601. The Unix epoch is
  // 116'444'736'000'000'000, and one second adds 10'000'000. Reading it back gives UTC, nine hours
  // behind the local time put in.
  EXPECT_EQ(JsonDateTime(local).value, 116'444'736'010'000'000);
  EXPECT_EQ(DateTime(JsonDateTime(local)), DateTime(1970, 1, 1, 0, 0, 1));

  // The age counts from a UTC reading to a local one.
  const auto age_of = [](TimeSpan ago) {
    return DateTimeConverter::TimeStampMilisecondsToCurrentAgeInDays(
        DateTimeExtensions::ToUnixTimeMilliSeconds(DateTime::UtcNow() - ago));
  };
  // Tokyo's 9 hours count towards the age, so 15 hours already make a full day.
  EXPECT_EQ(age_of(15h - 1s), 0);
  EXPECT_EQ(age_of(15h), 1);
}

}  // namespace
}  // namespace resonel

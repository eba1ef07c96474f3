/*
 * Checks the helpers that format times, number weeks, classify the display, mix colours, search
 * objects by name and break text into lines. Most tests are tables of input and expected output.
 * The engine fixture supplies the display, whose size is changed for each case, and the objects
 * for the name search.
 */
#include "core/helpers/global_methodes.h"

#include "support/engine_test.h"

namespace resonel::GlobalMethodes {
namespace {

using GlobalEnums::eAspectRatio;
using GlobalEnums::eColorNames;

using GlobalMethodesTest = EngineTest;

TEST_F(GlobalMethodesTest, FormatsDurationsAndDates) {
  // The first format rounds halves to even, so 59.5 becomes a minute and 0.5 nothing. Without
  // seconds they are cut off: 7199 stays at 59 minutes. 93784 is 1 day, 2 hours, 3 minutes and 4
  // seconds; without days the day is dropped, not turned into 24 hours.
  const std::pair<std::string, const char*> cases[] = {
      {TimeInSecondsToTimeFormatStringMinimal(3725), "01 : 02 : 05"},
      {TimeInSecondsToTimeFormatStringMinimal(59.5f), "00 : 01 : 00"},
      {TimeInSecondsToTimeFormatStringMinimal(0.5f), "00 : 00 : 00"},
      {TimeInSecondsToTimeFormatStringNoSeconds(7199), "01h : 59m"},
      {TimeInSecondsToTimeFormatString(3725), "01h : 02m : 05s"},
      {TimeInSecondsToTimeFormatStringWide(93784, true), "01 d : 02 h : 03 min : 04 sec"},
      {TimeInSecondsToTimeFormatStringWide(93784, false), "02 h : 03 min : 04 sec"},
      {DateToDateFormatStringMinimal(33 * 86'400), "3.00.2.00"},
      {DateToStringBeautiful(DateTime(2026, 5, 4, 21, 5)), "Monday, May 4, 2026 9:05 PM"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(GlobalMethodesTest, NumbersTheWeeksAroundNewYear) {
  // A week belongs to the year that holds its Thursday. 30 December 2024 has its Thursday on 2
  // January, hence week 1; for 3 January 2021 it was 31 December, hence week 53.
  const std::pair<DateTime, int> cases[] = {
      {{2024, 12, 30}, 1}, {{2021, 1, 3, 23}, 53}, {{2021, 1, 4}, 1}, {{2023, 1, 1}, 52}, {{2026, 5, 4}, 19}};
  for (const auto& [date, week] : cases) EXPECT_EQ(GetIso8601WeekOfYear(date), week) << date;
}

TEST_F(GlobalMethodesTest, ClassifiesTheScreen) {
  using enum eAspectRatio;
  const struct {
    glm::ivec2 size;
    eAspectRatio shape;
    bool tablet;
  } cases[] = {{{1080, 2340}, iPhoneX, false}, {{1920, 1080}, _16to9, false},
               {{1536, 2048}, _4to3, true},    {{1000, 1740}, _15point4to9, false},
               {{1000, 1250}, unknown, false}, {{1000, 1470}, _iPad11Inch, true},
               {{1000, 2040}, _18to9, false},  {{0, 0}, unknown, false}};
  // Both functions read the display, and the orientation does not matter. 1000 by 1740 makes 1.74,
  // between 15.4:9 (1.711) and 16:9 (1.778), and counts as the nearer.
  for (const auto& [size, shape, tablet] : cases) {
    engine.display().size = size;
    EXPECT_EQ(EnumName(GetAspectRatio()), EnumName(shape));
    EXPECT_EQ(IsTablet(), tablet) << EnumName(shape);
  }
}

TEST_F(GlobalMethodesTest, NamesAndMixesColours) {
  EXPECT_EQ(GetColorFromEnumColorName(eColorNames(8)), kWhite);
  const Color colors[] = {GetColorFromEnumColorName(eColorNames(7)),
                          GetColorFromEnumColorName(eColorNames(0))};
  EXPECT_EQ(CombineColors(colors), (Color{1, 0.75f, 0.5f, 0.5f}));
  // Mixing needs at least one colour.
  EXPECT_THROW(CombineColors({}), std::invalid_argument);
}

TEST_F(GlobalMethodesTest, SearchesDepthFirstAndThroughInactiveObjects) {
  Object& root = NewObject("Root");
  Object& hidden = root.AddChild("Hidden");
  Object& deep = hidden.AddChild("GemA");
  Object& shallow = root.AddChild("GemB");
  hidden.SetActive(false);
  // The branch of Hidden is walked to its end before GemB, which is nearer to the root, gets its
  // turn.
  EXPECT_THAT(GetGORecursiveByNamePrefix(root, "Gem"), testing::ElementsAre(&deep, &shallow));
  EXPECT_EQ(GetSingleGORecursiveByNamePrefix(root, "Gem"), &deep);
  EXPECT_EQ(GetSingleGORecursiveByNamePrefix(root, "Bowl"), nullptr);
  // This search wants the whole name, so a prefix finds nothing.
  EXPECT_EQ(SearchHierarchyForTransformName(root, "Gem"), nullptr);
}

TEST_F(GlobalMethodesTest, PacksWordsIntoLines) {
  // "one two three" would take 13 characters, so the line breaks after "two"; "three four" fills
  // the 10 exactly and stays together.
  EXPECT_EQ(SplitStringByLineLentgh(10, "one two three four"), "one two\nthree four");
  // The length counts characters, not bytes: these are 5 characters in 9 bytes.
  EXPECT_EQ(SplitStringByLineLentgh(5, "ää öö"), "ää öö");
  // A word that is too long is not cut. It moves to a new line, even when the line before it is
  // empty.
  EXPECT_EQ(SplitStringByLineLentgh(3, "three"), "\nthree");
  EXPECT_EQ(SplitStringByLineLentgh(0, ""), "");
}

}  // namespace
}  // namespace resonel::GlobalMethodes

/*
 * Draws a bar chart on a canvas of 200 by 120 and checks the picture by the area that its red bars
 * cover. A second test fills the chart from the demo log.
 */
#include "screens/charts/bar_chart.h"

#include "core/helpers/global_methodes.h"
#include "engine/ui/canvas.h"
#include "screens/charts/bar_chart_meditation_log.h"
#include "support/picture_test.h"

namespace resonel {
namespace {

class Bars : public EngineTest {
 protected:
  Bars() {
    engine.display().size = {200, 120};
    canvas.Add<ui::Canvas>();
    chart.bar = {Color{1, 0, 0}};
    // Labels and grid are made invisible, so red pixels can come from nothing but the bars.
    chart.look = {.labels = {.color = kClear}, .grid = kClear};
  }

  static Rect RedBounds() {
    return BoundsOf(render::Renderer::Current().Capture(), [](Color color) { return color.r > 0.5f; });
  }

  Object& canvas = NewObject();
  BarChart& chart = ui::Panel(canvas, "Chart").Add<BarChart>();
};

TEST_F(Bars, StandInTheirColumnsBelowARoundTop) {
  chart.SetValue("Mon", "", 0);
  chart.SetValue("Tue", "", 99);
  chart.SetValue("Tue", "", 50);
  // Two columns are 100 wide each. Tuesday's bar is 60 wide and centred in the second, so it
  // starts at 100 + 20 = 120. The later value 50 replaced 99, and with 60 at the top its height is
  // 120 * 50 / 60 = 100.
  EXPECT_EQ(RedBounds(), (Rect{120, 0, 60, 100})) << "50 of 60";

  chart.ClearCategories();
  EXPECT_TRUE(RedBounds().Empty());
}

TEST_F(Bars, TheDemoLogShowsAWeekOfRandomMinutes) {
  chart.SetValue("Left over", "", 1);
  Object& holder = NewObject();
  // The holder stays inactive until the log has its chart.
  holder.SetActive(false);
  holder.Add<BarChartMeditationLog>().chart = chart;
  holder.SetActive(true);
  Frames(1);

  EXPECT_EQ(chart.date_format(), "dd.MM");
  ASSERT_EQ(chart.categories().size(), 7u);
  // The categories run backwards from today, one day at a time.
  DateTime day = DateTime::Today();
  for (const auto& [name, amounts] : chart.categories()) {
    EXPECT_EQ(name, GlobalMethodes::DateToStringMinimal(day));
    EXPECT_THAT(amounts.at(""), testing::AllOf(testing::Ge(0), testing::Le(119)));
    day = day - std::chrono::days(1);
  }
  EXPECT_FALSE(RedBounds().Empty());
}

}  // namespace
}  // namespace resonel

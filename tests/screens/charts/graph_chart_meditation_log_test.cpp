/*
 * Drives the meditation history chart in a running app: Show replaces the stored sessions and
 * raises the cloud event, the chart rebuilds itself, and the tests read back its points, axis,
 * scroll position, texts or pixels. Chart values count seconds; the helpers turn them into days
 * from today, so -6 is six days ago. The view is seven days wide and starts out at -6. Buttons and
 * drags animate, so a wait has to come before a resting position is read.
 */
#include "screens/charts/graph_chart_meditation_log.h"

#include "cloud/cloud_manager.h"
#include "content/common/scene_frame.h"
#include "content/home/chart_card.h"
#include "content/kit/controls.h"
#include "screens/charts/line_chart.h"
#include "support/driver.h"
#include "support/meditation_history.h"
#include "support/named_zone.h"
#include "support/picture_test.h"

namespace resonel {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

constexpr char kHint[] = "Sign in\nto keep your history";

// The card as shipped, on Monday 4 May 2026.
class MeditationChart : public testing::Test {
 protected:
  MeditationChart() {
    driver.Wait(5);
    log = driver.engine().scenes().Find<GraphChartMeditationLog>();
  }
  ~MeditationChart() override { EXPECT_THAT(driver.TakeErrors(), IsEmpty()); }

  static void Build(Object& root) {
    content::BuildScene(root, content::Backdrop::NightSky, [](const content::SceneFrame& frame) {
      content::AddChartCard(content::kit::Page(frame.safe_area, "Page"));
    });
  }

  // Each session is the time of its end, from today's midnight, and its length.
  void Show(const std::vector<std::pair<TimeSpan, std::chrono::seconds>>& sessions) {
    // Emptied first, so that the sessions of one case in a loop do not count in the next. The
    // event has to follow the records, as it makes the chart read them.
    GameState::Instance->PlayerData->history.HistoryRecords = {};
    for (const auto& [end, length] : sessions) AddSession(DateTime::Today() + end, length.count());
    CloudManager::Instance->OnInitializeCloud.Raise(true);
    driver.Wait(0.5);
  }

  void Page(const std::string& button) {
    driver.Tap(button);
    driver.Wait(1);
  }

  static double DaysFromToday(double value) {
    return (value - Chart::DateToValue(DateTime::Today())) / 86400;
  }
  double LeftEdge() const { return DaysFromToday(log->chart->horizontal_scroll()); }
  double AxisTop() const { return log->chart->vertical_view_size(); }
  std::vector<std::pair<double, double>> Points() const {
    std::vector<std::pair<double, double>> points;
    for (const auto& [x, y] : log->chart->PointsOf("MeditationTime"))
      points.emplace_back(DaysFromToday(x), y);
    return points;
  }

  Driver driver{{.scene = Build}};
  Ref<GraphChartMeditationLog> log;
};

TEST_F(MeditationChart, HasAPointForEveryDayFromBeforeTheFirstSessionToTheLast) {
  EXPECT_THAT(Points(), IsEmpty());
  EXPECT_THAT(driver.Texts(), Contains("Your first session will appear here"));

  Show({{-3h, 300s}});
  EXPECT_THAT(Points(), ElementsAre(Pair(-2, 0), Pair(-1, 5), Pair(0, 0)));
  EXPECT_THAT(driver.Texts(), Not(Contains("Your first session will appear here")));

  // Sessions come out of order and count on the day they end. Midnight belongs to the day it
  // opens, so the 90 s join the 120 s ending at 23:59:59: 210 s make 3.5 minutes on day -1. The
  // history itself keeps its three records.
  Show({{-days(1), 90s}, {-days(4) + 1h, 60s}, {-1s, 120s}});
  EXPECT_THAT(Points(), ElementsAre(Pair(-5, 0), Pair(-4, 1), Pair(-3, 0), Pair(-2, 0), Pair(-1, 3.5)));
  EXPECT_EQ(GameState::Instance->PlayerData->history.HistoryRecords.size(), 3u);
}

TEST_F(MeditationChart, TheAxisEndsOnTheNextRoundNumber) {
  // A day's total decides, and exactly 6 minutes already takes the next mark. 350 s and 10 s give
  // 15, though each alone is under 6 minutes; 349 s and 10 s give 6, which yesterday's 20 s would
  // push past the mark if days were mixed.
  const std::pair<std::chrono::seconds, double> cases[] = {
      {6min, 15}, {359s, 6}, {15min, 30}, {59min, 60}, {60min, 90}, {20s, 6}, {120min, 150}, {121min, 180}};
  for (const auto& [total, top] : cases) {
    Show({{1h, total - 10s}, {2h, 10s}, {-3h, 20s}});
    EXPECT_EQ(AxisTop(), top) << total.count();
  }
}

TEST_F(MeditationChart, TheAxisCountsTheLocalDaysInViewAndTwoHoursBefore) {
  for (const char* zone : {"UTC", "America/Los_Angeles", "Asia/Tokyo"}) {
    driver.engine().Provide(NamedZone(zone));
    // Both limits are exclusive: 40 minutes ending at -6 days and 2 hours do not count, and one
    // second later they raise the axis to 45. The one-minute session keeps a record in view,
    // without which the axis would stay as the case before left it.
    const std::pair<TimeSpan, double> cases[] = {
        {-days(6) - 2h, 6}, {-days(6) - 2h + 1s, 45}, {24h, 6}, {24h - 1s, 45}};
    for (const auto& [end, top] : cases) {
      Show({{end, 40min}, {-days(2), 1min}});
      EXPECT_EQ(AxisTop(), top) << zone << ' ' << DateTime::Today() + end;
    }
  }
}

TEST_F(MeditationChart, PagesByAWeekLessADay) {
  Show({{1h, 10min}, {-days(9), 50min}});
  EXPECT_EQ(LeftEdge(), -6);
  EXPECT_EQ(AxisTop(), 15);
  EXPECT_THAT(driver.Texts(), Contains("May"));

  Page("ChartPrev");
  EXPECT_EQ(LeftEdge(), -12);
  EXPECT_EQ(AxisTop(), 60);
  EXPECT_THAT(driver.Texts(), Contains("April"));

  for (int page = 0; page < 4; ++page) Page("ChartNext");
  EXPECT_EQ(LeftEdge(), 12);
  EXPECT_EQ(AxisTop(), 15) << "a view without records leaves the axis alone";
  EXPECT_THROW(driver.Tap("ChartNext"), DriverError);

  // The first page is cut short at about 9 on its way from 12 to 6, and the second takes its six
  // days from there: 3, where two full pages would give 0.
  driver.Tap("ChartPrev");
  driver.Wait(0.23);
  Page("ChartPrev");
  EXPECT_EQ(LeftEdge(), 3) << "a page that cuts another short ends on a whole day";
  Page("ChartNext");
}

TEST_F(MeditationChart, ADragPansAndComesToRestOnAWholeDay) {
  Show({{1h, 10min}, {-days(9), 50min}});
  const float pixels_per_day = (ui::BoxOf(log->chart->object()).ScreenRect().width - 38) / 7;
  // Pulling right shows earlier days: 4.3 days from -6 give -10.3, and the nearest whole day is
  // -10.
  driver.Drag("Chart", {4.3f * pixels_per_day, 0}, 0.5);
  EXPECT_NEAR(LeftEdge(), -10.3, 0.15);

  driver.Wait(1);
  EXPECT_EQ(LeftEdge(), -10);
  EXPECT_EQ(AxisTop(), 60);
  EXPECT_THAT(driver.Texts(), Contains("April"));
}

TEST_F(MeditationChart, TheLinePassesThroughItsPointsWithoutOvershooting) {
  Show({{-days(4), 40min}, {-days(3), 40min}, {-days(2), 1min}, {1h, 40min}});
  const render::Bitmap shot = driver.Shot();
  const Rect box = ui::BoxOf(log->chart->object()).ScreenRect();
  const float scale = box.width / ui::BoxOf(log->chart->object()).Size().x;
  const float zero = box.y + log->chart->look.margins.bottom * scale;
  // The axis ends at 45 for 40 minutes, so the highest points lie at 40/45 of the plot. A curve
  // bulging between the two equal days would rise above that, and one swinging through 1 and 0
  // would dip below zero.
  const float forty = Lerp(zero, box.Max().y - log->chart->look.margins.top * scale, 40.f / 45);

  // Today's labels have the line's colour too, but stand further right.
  render::Bitmap earlier_days({box.x + box.width * 0.84f, box.Max().y});
  for (int y = box.y; y < earlier_days.size().y; ++y) {
    for (int x = 0; x < earlier_days.size().x; ++x) earlier_days.Set(x, y, shot.At(x, y));
  }
  const Rect line =
      BoundsOf(earlier_days, [](Color it) { return testing::Value(it, IsColor(theme::kBrass)); });
  EXPECT_NEAR(line.y, zero, 3);
  EXPECT_NEAR(line.Max().y, forty, 3);
}

TEST_F(MeditationChart, InvitesToSignInUntilThereIsAnAccount) {
  EXPECT_THAT(driver.Texts(), Contains(kHint));
  driver.TapLink("signUp");
  driver.WaitForScene("SceneWelcome");
  driver.Wait(2);
  EXPECT_THAT(driver.Controls(), Contains("SignInGoogle"));
}

TEST_F(MeditationChart, HasNoHintForASignedInUser) {
  GameState::Instance->PlayerData->playerStats.EnumUserSigningType = eUserSigningType::Google;
  Show({});
  EXPECT_THAT(driver.Texts(), Not(Contains(kHint)));
}

TEST(ChartOnTheHomeScene, ADragDoesNotTurnThePage) {
  Driver driver({.first_scene = "SceneHome"});
  driver.Wait(5);
  driver.Tap("GoAffirmation");
  driver.Wait(2);
  driver.Drag("Chart", {220, 0}, 0.2);
  driver.Wait(2);
  // The month shows that the chart took the drag, and the button that its page stayed.
  EXPECT_THAT(driver.Texts(), Contains("April"));
  EXPECT_THAT(driver.Controls(), Contains("ChartPrev"));
}

}  // namespace
}  // namespace resonel

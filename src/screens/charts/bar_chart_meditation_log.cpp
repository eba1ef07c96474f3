/*
 * Sets the date pattern on creation and fills the bar chart on the first frame, inside one batch,
 * so that the chart takes in the bars together.
 */
#include "screens/charts/bar_chart_meditation_log.h"

#include "core/helpers/global_methodes.h"
#include "engine/scene/random.h"
#include "screens/charts/bar_chart.h"

namespace resonel {
namespace {

constexpr std::chrono::days kDaysShown{7};
constexpr int kMinutesLimit = 120;

}  // namespace

void BarChartMeditationLog::OnCreate() { chart->SetDateFormat("dd.MM"); }

void BarChartMeditationLog::OnFirstFrame() {
  chart->StartBatch();
  chart->ClearCategories();
  // Goes from today back to six days ago.
  for (std::chrono::days ago{0}; ago < kDaysShown; ++ago) {
    chart->SetValue(GlobalMethodes::DateToStringMinimal(DateTime::Today() - ago), /*group=*/"",
                    Random::Int(0, kMinutesLimit));
  }
  chart->EndBatch();
}

}  // namespace resonel

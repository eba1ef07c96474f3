#include <benchmark/benchmark.h>

#include "content/common/scene_frame.h"
#include "content/home/chart_card.h"
#include "content/kit/surfaces.h"
#include "engine/render/renderer.h"
#include "engine/render/surface.h"
#include "screens/charts/graph_chart_meditation_log.h"
#include "screens/charts/line_chart.h"
#include "support/driver.h"
#include "support/meditation_history.h"
#include "support/named_zone.h"

namespace resonel {
namespace {

constexpr int kWeek = 7, kTenYears = 3653;

// The chart card, with one session on each of the last days.
struct ChartScene {
  explicit ChartScene(int days) {
    driver.engine().Provide(NamedZone("Europe/Berlin"));
    driver.Wait(5);
    for (int ago = days - 1; ago >= 0; --ago) {
      AddSession(DateTime::Now() - std::chrono::days(ago), 60 * (10 + ago * 7 % 30));
    }
    log = driver.engine().scenes().Find<GraphChartMeditationLog>();
    log->InitializeData();
  }

  static void Build(Object& root) {
    content::BuildScene(root, content::Backdrop::NightSky, [](const content::SceneFrame& frame) {
      Object& page = content::kit::Page(frame.safe_area, "Page");
      ui::Spacer(page, /*grow=*/5);
      content::AddChartCard(page);
    });
  }

  Driver driver{{.scene = Build}};
  Ref<GraphChartMeditationLog> log;
};

// The target for ten years is 16 ms.
void RebuildChart(benchmark::State& state) {
  ChartScene scene(state.range(0));
  for (auto _ : state) scene.log->InitializeData();
}
BENCHMARK(RebuildChart)->Arg(kWeek)->Arg(kTenYears)->Unit(benchmark::kMillisecond);

// One drawn frame of a drag. The target is that ten years cost the same as a week.
void PanChart(benchmark::State& state) {
  ChartScene scene(state.range(0));
  render::OffscreenSurface surface(scene.driver.engine().display().size);
  render::Renderer::Current().Attach(surface);
  const render::gl::Viewport one_pixel{surface.Whole().framebuffer, {0, 0}, {1, 1}};

  LineChart& chart = *scene.log->chart;
  double step = LineChart::kDay / 4;
  for (auto _ : state) {
    chart.SetHorizontalScroll(chart.horizontal_scroll() + std::exchange(step, -step));
    chart.panned.Raise();
    scene.driver.Frames(1);
    one_pixel.Read();  // waits until the frame is finished
  }
}
BENCHMARK(PanChart)->Arg(kWeek)->Arg(kTenYears)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace resonel

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "content/play/stage.h"
#include "engine/render/renderer.h"
#include "engine/render/surface.h"
#include "support/bare_game_state.h"

namespace resonel {
namespace {

// The stage alone at its liveliest pace, with no tone to hold a gem back.
class BusyStage {
 public:
  BusyStage() {
    AddBareGameState().Intensity = 1;
    engine_.scenes().Instantiate(
        {"Stage", [](Object& root) { content::BuildStage(root).spawner.Activated = true; }});
    for (int frame = 0; frame < FramesIn(30); ++frame) Frame();
  }

  void Frame() {
    time_.Advance(std::chrono::duration<double>(kFrameSeconds));
    engine_.RunFrame();
  }

 private:
  ManualTime time_{kTestStart};
  Engine engine_{time_, /*seed=*/1};
};

// The target is 8 ms on the software renderer. The CPU column adds up all of its threads.
void DrawStageFrame(benchmark::State& state) {
  render::OffscreenSurface surface({450, 975});
  BusyStage stage;
  render::Renderer::Current().Attach(surface);
  stage.Frame();  // compiles the shaders
  for (auto _ : state) {
    stage.Frame();
    glFinish();
  }
}
BENCHMARK(DrawStageFrame)
    ->Iterations(600)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// A six-hour session has 45 s in all.
void SimulateStageFrame(benchmark::State& state) {
  BusyStage stage;
  for (auto _ : state) stage.Frame();
  state.counters["six_hours"] = benchmark::Counter(state.iterations() / double(FramesIn(6 * 3600)),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(SimulateStageFrame)->Iterations(FramesIn(600))->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace resonel

#include <benchmark/benchmark.h>

#include "content/sound/sound_bank.h"
#include "engine/audio/renderer.h"

namespace resonel {
namespace {

// The first second of freshly struck strong bowls, in which every mode still rings. The target for 32 of them
// is 70 times real time.
void MixBowlTones(benchmark::State& state) {
  std::vector<audio::Clip> tones;
  for (int i = 0; i < state.range(0); ++i) {
    const std::vector<audio::Clip> list = content::ChakraTones(i % content::kChakraCount);
    tones.push_back(list[list.size() - 1 - i % 4]);
  }
  std::vector<float> second(2 * audio::kSampleRate);
  for (auto _ : state) {
    const auto renderer = std::make_unique<audio::Renderer>();
    for (const audio::Clip& tone : tones) renderer->Start(tone, /*age=*/0, /*gain=*/1);
    renderer->Render(second);
    benchmark::DoNotOptimize(second.data());
  }
  state.counters["times_real_time"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(MixBowlTones)->Arg(0)->Arg(6)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace resonel

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "core/record/binary_form.h"
#include "core/record/json_form.h"

// Target: with 10,000 history records, writing, reading and cloning take at most 10 ms each, and all of these
// grow linearly. A record followed by 256 MB of zeros, as a damaged disk may leave it, is read in about the
// time of the record alone.

namespace resonel {
namespace {

namespace nrbf = platform::nrbf;

PlayerData RecordFor(benchmark::State& state) {
  constexpr int64_t kFirstSession = 1'700'000'000'000;
  constexpr int64_t kHour = 3'600'000;
  state.SetComplexityN(state.range());
  PlayerData record;
  for (int i = 0; i < state.range(); ++i) {
    const DateTime end = DateTime::FromUnixMilliseconds(kFirstSession + i * kHour);
    record.history.HistoryRecords.Add(fmt::format("-{:019}", i), {600, eHistoryType::Meditation, end});
  }
  return record;
}

void HistorySizes(benchmark::internal::Benchmark* run) {
  run->Arg(1000)->Arg(10'000)->Arg(40'000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}

void RecordWrite(benchmark::State& state) {
  const PlayerData record = RecordFor(state);
  for (auto _ : state) benchmark::DoNotOptimize(nrbf::Serialize(record));
}
BENCHMARK(RecordWrite)->Apply(HistorySizes);

void RecordRead(benchmark::State& state) {
  const std::string bytes = nrbf::Serialize(RecordFor(state));
  for (auto _ : state) benchmark::DoNotOptimize(nrbf::Deserialize<PlayerData>(bytes));
}
BENCHMARK(RecordRead)->Apply(HistorySizes);

void RecordReadBeforeZeros(benchmark::State& state) {
  const std::string bytes = nrbf::Serialize(RecordFor(state)) + std::string(size_t{256} << 20, '\0');
  for (auto _ : state) benchmark::DoNotOptimize(nrbf::Deserialize<PlayerData>(bytes));
}
BENCHMARK(RecordReadBeforeZeros)->Arg(1000)->Unit(benchmark::kMillisecond);

void RecordClone(benchmark::State& state) {
  const PlayerData record = RecordFor(state);
  for (auto _ : state) benchmark::DoNotOptimize(PlayerData::Clone(record));
}
BENCHMARK(RecordClone)->Apply(HistorySizes);

void RecordToJsonText(benchmark::State& state) {
  const PlayerData record = RecordFor(state);
  for (auto _ : state) benchmark::DoNotOptimize(ToJson(record).Dump());
}
BENCHMARK(RecordToJsonText)->Apply(HistorySizes);

void RecordFromJsonText(benchmark::State& state) {
  const std::string text = ToJson(RecordFor(state)).Dump();
  for (auto _ : state) benchmark::DoNotOptimize(PlayerDataFromJson(platform::Json::Parse(text)));
}
BENCHMARK(RecordFromJsonText)->Apply(HistorySizes);

}  // namespace
}  // namespace resonel

/*
 * Builds the overlay's labels once, then gathers one frame rate a frame and renews the figures
 * after every tenth. The mean of those ten goes to the bar graph, if there is one, and to the
 * frame rate label. Errors are counted as they are logged, but the new count shows only at the
 * next renewal.
 */
#include "devtools/stats.h"

#include <numeric>

#include "devtools/bar_graph.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "platform/system/device.h"
#include "platform/system/system_info.h"
#include "platform/system/text_resources.h"

namespace resonel {
namespace {

constexpr size_t kFramesAveraged = 10;
constexpr text::Style kField{.size = 18, .min_size = 10, .align = text::Align::Left, .wrap = false};

}  // namespace

void Stats::OnCreate() {
  _systemMemory = platform::SystemMemoryBytes() / BytesInMb;
  // The comparison adds 1 for a message of level Error or above and 0 for any other.
  Log::Listen(*this,
              [this](LogLevel level, std::string_view) { _exceptionCount += level >= LogLevel::Error; });
  const platform::TextResources& resources = Service<platform::TextResources>();
  // A resource that cannot be read counts as "0", so the version text below still has all its
  // parts.
  _id = resources.Read(TextFile).value_or("0");
  _buildVersion = resources.Read(AndroidBuildNumfilename).value_or("0");

  _framerateText = AddPair("Frame Rate");
  _memoryText = AddPair("Memory");
  _exceptionText = AddPair("Exceptions");
  AddField("Build Version");
  AddField(fmt::format("{}.{}.{}", Service<platform::Device>().app_version, _buildVersion, _id));
  _sceneText = AddPair("Active Scene");
}

void Stats::OnFrame() {
  const float step = Time::UnscaledStep();
  // A step of zero would divide by zero, so it counts as the full rate. A step of 0.02 gives 50,
  // and very short steps are capped.
  _frameRate = step > 0 ? std::min(1 / step, BarGraph::kFullRate) : BarGraph::kFullRate;
  _averageFps.push_back(_frameRate);
  if (_averageFps.size() < kFramesAveraged) return;

  const float mean = std::accumulate(_averageFps.begin(), _averageFps.end(), 0.f) / kFramesAveraged;
  if (_barGraphs) _barGraphs->UpdateBars(mean);
  UpdateTexts(mean);
  // Without this the sum would soon cover more than the ten rates it is divided by.
  _averageFps.clear();
}

ui::Label& Stats::AddField(const std::string& text) {
  Object& field = ui::Panel(object(), text);
  field.Add<ui::Canvas>();
  return field.Add<ui::Label>(text, kField);
}

ui::Label& Stats::AddPair(const std::string& caption) {
  AddField(caption);
  // The value's label shows the caption too until the first UpdateTexts replaces it.
  return AddField(caption);
}

void Stats::UpdateTexts(float fps) {
  _activeScene = Engine::Current().scenes().active_name();
  _sceneText->SetText(_activeScene);

  const char* pace = fps <= BadFps ? Red : fps <= WarningFps ? Yellow : Green;
  // The colour is chosen from the exact mean but the number is cut to a whole one: 50.6 shows as a
  // green 50, while 50.0 is yellow.
  _framerateText->SetText(fmt::format("<color={0}>{1}</color>", pace, static_cast<int>(fps)));

  _usedMemory = platform::ResidentMemoryBytes() / BytesInMb;
  // Here high is bad, so the worst limit is tested from above: 399 is green, 400 yellow and 500
  // red.
  const char* weight = _usedMemory >= BadMemory ? Red : _usedMemory >= WarningMemory ? Yellow : Green;
  _memoryText->SetText(fmt::format("<color={0}>{1} / {2} MB</color>", weight, _usedMemory, _systemMemory));

  _exceptionText->SetText(
      fmt::format("<color={0}>{1}</color>", _exceptionCount == 0 ? Green : Red, _exceptionCount));
}

}  // namespace resonel

/*
 * Keeps a scrolling history of frame rates. The first frame creates the bars, and an update moves
 * heights and colours one place along before it writes the new rate into the first bar; updates
 * that come before the bars exist are ignored.
 */
#include "devtools/bar_graph.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/ui/box.h"
#include "engine/ui/image.h"

namespace resonel {
namespace {

constexpr float kBarWidth = 100;  // the row narrows it to its share

Color ColorOfRate(float fps) {
  if (fps >= 50) return {0, 1, 0};
  if (fps >= 40) return {1, 0.92f, 0};
  if (fps > 30) return {1, 0.6f, 0};
  return {1, 0, 0};
}

}  // namespace

void BarGraph::UpdateBars(float fps) {
  if (barRects.empty()) return;
  // Runs from the oldest bar down, so that each copies its neighbour before that neighbour is
  // overwritten.
  for (size_t i = barRects.size() - 1; i > 0; --i) {
    barRects[i]->SetSizeDelta(barRects[i - 1]->size_delta());
    barImages[i]->SetColor(barImages[i - 1]->color());
  }
  _fpsPercentage = fps / kFullRate;
  // At 30 fps, a panel 50 high gives a bar 25 high.
  _percentageHeight = panelRect->Size().y * _fpsPercentage;
  barRects.front()->SetSizeDelta({kBarWidth, _percentageHeight});
  barImages.front()->SetColor(ColorOfRate(fps).WithAlpha(alpha));
}

void BarGraph::OnFirstFrame() {
  panelRect = ui::BoxOf(object());
  for (int i = 0; i < numberBars; ++i) {
    Object& bar = ui::Panel(object(), fmt::format("bar {}", i));
    barRects.emplace_back(ui::BoxOf(bar).Pin(ui::kBottom, {0, 0}));
    barImages.emplace_back(bar.Add<ui::Image>())->SetColor(kClear);
  }
}

}  // namespace resonel

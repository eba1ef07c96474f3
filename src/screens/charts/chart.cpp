/*
 * Holds what the charts have in common: the cycle of change and redraw, the plot's rectangle, and
 * grid lines with their labels. A change to the data goes through DataChanged, which lets the
 * subclass update what it derives and then asks for a redraw; between StartBatch and EndBatch it
 * does neither. Labels are shaped once and kept by their text.
 */
#include "screens/charts/chart.h"

#include <fmt/format.h>

namespace resonel {
namespace {

constexpr int kGridIntervals = 3;
// Round numbers of minutes. Beyond the last come multiples of kCoarseStep.
constexpr double kGridSteps[] = {1, 2, 5, 10, 15, 20, 30, 40, 50, 60};
constexpr double kCoarseStep = 20;
// More than the days of a month, the weekdays and the values of a few axes.
constexpr size_t kKeptLabels = 128;

}  // namespace

DateTime Chart::ValueToDate(double value) {
  // Rounding, not truncation, keeps a midnight that went through floating point from landing a
  // millisecond early, on the day before.
  return DateTime::FromReading(
      std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(value)));
}

void Chart::SetDateFormat(std::string format) {
  date_format_ = std::move(format);
  ui::RedrawIfShown(*this);
}

void Chart::EndBatch() {
  in_batch_ = false;
  DataChanged();
}

void Chart::DataChanged() {
  if (in_batch_) return;
  TakeInData();
  ui::RedrawIfShown(*this);
}

Rect Chart::PlotIn(const Rect& rect) const {
  const auto [left, right, top, bottom] = look.margins;
  return Rect::Between(rect.Min() + Vec2(left, bottom), rect.Max() - Vec2(right, top));
}

// A top of 45 gives exactly 15. A top of 200 needs at least 66.7 and gets 80, with lines at 0, 80
// and 160.
double Chart::GridStep(double top) {
  const double least = top / kGridIntervals;
  for (const double step : kGridSteps) {
    if (step >= least) return step;
  }
  return std::ceil(least / kCoarseStep) * kCoarseStep;
}

// `top` must be above zero, since each line's height is a share of it.
void Chart::DrawValueAxis(render::DrawList& list, const Rect& plot, double top) {
  const double step = GridStep(top);
  for (int line = 0; line * step <= top; ++line) {
    const float y = plot.y + plot.height * line * step / top;
    list.Add({plot.x, y - look.grid_width / 2, plot.width, look.grid_width}, render::Box{look.grid});
    DrawLabel(list, fmt::format("{}", line * step), {plot.x - look.label_gap, y}, ui::kRight,
              look.labels.color);
  }
}

float Chart::DrawLabel(render::DrawList& list, const std::string& label, Vec2 point, Vec2 place,
                       Color color) {
  // Clearing has to come before the lookup, because it would destroy the layout that `entry`
  // refers to.
  if (labels_.size() > kKeptLabels) labels_.clear();
  const auto [entry, is_new] = labels_.try_emplace(label);
  text::Layout& layout = entry->second;
  if (is_new) {
    text::Style style = look.labels;
    style.color = kWhite;
    style.align = text::Align::Center;
    style.vertical_align = text::VerticalAlign::Middle;
    style.min_size = 0;
    style.wrap = style.rich = false;
    layout = text::Layout(label, style, Vec2(0));
  }

  const Color tint = std::exchange(list.pen.tint, list.pen.tint * color);
  layout.Draw(list, point + (ui::kCenter - place) * layout.size());
  list.pen.tint = tint;
  return layout.size().y;
}

}  // namespace resonel

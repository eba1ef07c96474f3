/*
 * Keeps points by category, maps them from seconds and values to the plot, and draws them as
 * smooth lines. The lines are painted into a sprite that is reused until the data, the view or the
 * size changes; the axis and the dates are drawn anew each time. Setters and drags both end in
 * SetView, which drops the sprite and asks for a redraw. Drags and the settling after them go
 * through PanTo, which also raises `panned`.
 */
#include "screens/charts/line_chart.h"

#include <algorithm>

#include "engine/render/painter.h"

namespace resonel {
namespace {

constexpr float kSettleSeconds = 0.2f;
// A segment's shape depends on this many points beyond each edge of the view.
constexpr ptrdiff_t kNeighbours = 2;
// Times a marker's radius.
constexpr float kHaloRadius = 2;
constexpr float kHaloOpacity = 0.22f;
// Of the plot's width.
constexpr float kFadeShare = 0.055f;

// The harmonic mean of the slopes on both sides, and level at a peak, a trough or an end. A curve with these
// slopes never leaves the range of two neighbouring points, and so never dips below zero (Fritsch and
// Butland).
float SlopeAt(std::span<const Vec2> points, size_t index) {
  if (index == 0 || index + 1 == points.size()) return 0;
  const Vec2 before = points[index] - points[index - 1], after = points[index + 1] - points[index];
  // Level stretches must leave here too, as two in a row would divide zero by zero. Beyond this
  // line, slopes of 1 and 3 on columns of equal width give 2 * 1 * 3 / (3 + 1) = 1.5.
  if (before.y * after.y <= 0) return 0;
  return 2 * before.y * after.y / (before.x * after.y + after.x * before.y);
}

// The control points stand a third of the way along each segment, which gives the cubic curve the
// wanted slope at both ends. Needs at least one point, which PlacesInView provides.
render::Painter& Trace(render::Painter& painter, std::span<const Vec2> points) {
  painter.MoveTo(points.front());
  for (size_t i = 1; i < points.size(); ++i) {
    const float third = (points[i].x - points[i - 1].x) / 3;
    painter.CurveTo(points[i - 1] + third * Vec2(1, SlopeAt(points, i - 1)),
                    points[i] - third * Vec2(1, SlopeAt(points, i)), points[i]);
  }
  return painter;
}

void PaintLine(render::Painter& painter, std::span<const Vec2> points, float top,
               const LineChart::LineLook& look) {
  // The outline is closed along zero for the fill, so the stroke has to trace the curve anew.
  Trace(painter, points).LineTo({points.back().x, 0}).LineTo({points.front().x, 0});
  painter.Fill(render::Paint::Linear({0, 0}, {0, top}, {{0, look.fill.WithAlpha(0)}, {1, look.fill}}));
  Trace(painter, points).Stroke(look.line, look.width);

  for (const Vec2 point : points) {
    if (point.y <= 0) {
      painter.Circle(point, look.width).Fill(look.line);
      continue;
    }
    painter.Circle(point, look.marker_radius * kHaloRadius).Fill(look.line.WithAlpha(kHaloOpacity));
    painter.Circle(point, look.marker_radius).Fill(look.marker);
  }
}

// Where the line leaves the view it dissolves, rather than being cut off.
void FadeSides(render::Painter& painter, Vec2 size) {
  painter.Rectangle({0, 0, size.x, size.y});
  // White erases and clear leaves the paint alone. It acts on what is already there, so it has to
  // come after the lines.
  painter.Erase(render::Paint::Linear(
      {0, 0}, {size.x, 0}, {{0, kWhite}, {kFadeShare, kClear}, {1 - kFadeShare, kClear}, {1, kWhite}}));
}

}  // namespace

void LineChart::ClearCategory(const std::string& category) {
  categories_.erase(category);
  DataChanged();
}

// Points may come in any order, since TakeInData sorts them. Outside a batch each call sorts
// again.
void LineChart::AddPoint(const std::string& category, double x, double y) {
  categories_[category].push_back({x, y});
  DataChanged();
}

std::span<const LineChart::Point> LineChart::PointsOf(const std::string& category) const {
  const auto found = categories_.find(category);
  return found == categories_.end() ? std::span<const Point>() : found->second;
}

void LineChart::TakeInData() {
  // PlacesInView uses binary search and relies on this order.
  for (auto& [name, points] : categories_) std::ranges::stable_sort(points, {}, &Point::x);
  if (placeholder) placeholder->SetActive(categories_.empty());
  lines_ = {};
}

void LineChart::SetHorizontalScroll(double value) {
  // Not done in PanTo, because the settling tween moves the view through PanTo and would stop
  // itself.
  settling_.Stop();
  SetView(scroll_, value);
}

void LineChart::SetView(double& property, double value) {
  if (std::exchange(property, value) == value) return;
  lines_ = {};
  ui::RedrawIfShown(*this);
}

void LineChart::OnDragBegin(const ui::Pointer& pointer) {
  settling_.Stop();
  scroll_at_press_ = scroll_;
  OnDrag(pointer);
}

void LineChart::OnDrag(const ui::Pointer& pointer) {
  const ui::Box& box = ui::BoxOf(object());
  const Rect plot = PlotIn(box.LocalRect());
  if (plot.Empty()) return;
  // Measured from the press and not from the last event, so rounding errors do not add up. On a
  // plot 300 wide with three days in view, 100 to the right goes back one day.
  const float way = box.FromScreen(pointer.position).x - box.FromScreen(pointer.press_position).x;
  PanTo(scroll_at_press_ - way / plot.width * view_width_);
}

void LineChart::OnDragEnd(const ui::Pointer&) {
  settling_ =
      Tween::To(*this, &LineChart::horizontal_scroll, &LineChart::PanTo, NearestDay(scroll_), kSettleSeconds);
}

void LineChart::PanTo(double value) {
  SetView(scroll_, value);
  panned.Raise();
}

void LineChart::Draw(render::DrawList& list, const Rect& rect) {
  const Rect plot = PlotIn(rect);
  if (plot.Empty() || view_width_ <= 0 || view_height_ <= 0) return;
  DrawValueAxis(list, plot, view_height_);
  DrawDates(list, plot);
  if (categories_.empty()) return;

  // Markers on the lowest and on the highest grid line reach beyond the plot.
  const float overhang = line_look.marker_radius * kHaloRadius + line_look.width;
  const Rect sheet = Rect::Between(plot.Min() - Vec2(0, overhang), plot.Max() + Vec2(0, overhang));
  // An emptied sprite fails this test, and so does one painted for another size. Otherwise the
  // last one is drawn again.
  if (lines_.size() != sheet.Size()) lines_ = PaintLines(plot.Size(), sheet.Size());
  list.Add(sheet, lines_);
}

Vec2 LineChart::PlaceOf(const Point& point, Vec2 plot_size) const {
  // Half a day puts the point in mid-column: with three days in view, the first lies at 1/6 of the
  // width and the last at 5/6.
  return Vec2((point.x + kDay / 2 - scroll_) / view_width_, point.y / view_height_) * plot_size;
}

void LineChart::DrawDates(render::DrawList& list, const Rect& plot) {
  const double today = DateToValue(DateTime::Today());
  const float half_column = plot.width * kDay / view_width_ / 2;
  // Rounding finds the first day whose middle is in view: day 10 at a scroll of 10.4 days, day 11
  // at 10.6.
  for (double day = NearestDay(scroll_); day < scroll_ + view_width_; day += kDay) {
    const float x = PlaceOf({day, 0}, plot.Size()).x;
    // Labels fade as their column leaves the plot.
    const float opacity = std::clamp(std::min(x, plot.width - x) / half_column, 0.f, 1.f);
    const auto ink = [&](Color usual) {
      // Both are whole multiples of kDay, so the doubles can be compared exactly.
      return (day == today ? line_look.today : usual) * kWhite.WithAlpha(opacity);
    };

    const DateTime date = ValueToDate(day);
    Vec2 point(plot.x + x, plot.y - look.label_gap);
    point.y -= DrawLabel(list, date.Format(date_format()), point, ui::kTop, ink(line_look.date));
    DrawLabel(list, date.Format(line_look.weekday_format), point, ui::kTop, ink(look.labels.color));
  }
}

std::vector<Vec2> LineChart::PlacesInView(std::span<const Point> points, Vec2 plot_size) const {
  auto first = std::ranges::lower_bound(points, scroll_ - kDay / 2, {}, &Point::x);
  auto last = std::ranges::upper_bound(points, scroll_ + view_width_, {}, &Point::x);
  // SlopeAt reads a neighbour on each side and is level at an end. Without points beyond the
  // edges, the curve in view would change its shape as days scroll out.
  first -= std::min(kNeighbours, first - points.begin());
  last += std::min(kNeighbours, points.end() - last);

  std::vector<Vec2> places;
  for (const Point& point : std::span(first, last)) places.push_back(PlaceOf(point, plot_size));
  return places;
}

render::Sprite LineChart::PaintLines(Vec2 plot_size, Vec2 sheet_size) const {
  std::vector<std::vector<Vec2>> lines;
  for (const auto& [name, points] : categories_) lines.push_back(PlacesInView(points, plot_size));
  // The painting function holds copies, so it does not read the chart when it runs.
  return render::Sprite::Vector(sheet_size,
                                [lines, plot_size, sheet_size, look = line_look](render::Painter& painter) {
                                  painter.Save().Translate((sheet_size - plot_size) / 2.f);
                                  for (const std::vector<Vec2>& line : lines)
                                    PaintLine(painter, line, plot_size.y, look);
                                  FadeSides(painter.Restore(), sheet_size);
                                });
}

}  // namespace resonel

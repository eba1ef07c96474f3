#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/async/event.h"
#include "engine/ui/pointer.h"
#include "screens/charts/chart.h"

namespace resonel {

// Values by day, as a smooth line over a soft fill. Each day has a column, with its point in the middle. A
// drag pans the view, which then comes to rest on a whole day.
class LineChart final : public Chart, public ui::DragHandler {
 public:
  struct Point {
    double x, y;
    bool operator==(const Point&) const = default;
  };

  // Set in the scene.
  struct LineLook {
    Color line = kWhite;
    float width = 1;
    Color fill = kClear;  // at the top of the plot; it fades towards zero
    Color marker = kWhite;
    float marker_radius = 0;
    Color date = kWhite, today = kWhite;  // of the labels
    std::string weekday_format;           // of a second label under each date
  } line_look;
  // Shown while the chart has no points.
  Ref<Object> placeholder;

  // The user has moved the view.
  Event<> panned;

  static constexpr double kDay = 24 * 60 * 60;
  static double NearestDay(double value) { return std::round(value / kDay) * kDay; }

  void ClearCategory(const std::string& category);
  void AddPoint(const std::string& category, double x, double y);
  // In the order of x.
  std::span<const Point> PointsOf(const std::string& category) const;

  // The value at the view's left edge.
  double horizontal_scroll() const { return scroll_; }
  void SetHorizontalScroll(double value);
  void SetHorizontalViewSize(double size) { SetView(view_width_, size); }
  // The value at the top of the plot.
  double vertical_view_size() const { return view_height_; }
  void SetVerticalViewSize(double size) { SetView(view_height_, size); }

  void OnDragBegin(const ui::Pointer& pointer) override;
  void OnDrag(const ui::Pointer& pointer) override;
  void OnDragEnd(const ui::Pointer& pointer) override;

 private:
  void TakeInData() override;
  void Draw(render::DrawList& list, const Rect& rect) override;

  void SetView(double& property, double value);
  void PanTo(double value);
  Vec2 PlaceOf(const Point& point, Vec2 plot_size) const;
  void DrawDates(render::DrawList& list, const Rect& plot);
  std::vector<Vec2> PlacesInView(std::span<const Point> points, Vec2 plot_size) const;
  render::Sprite PaintLines(Vec2 plot_size, Vec2 sheet_size) const;

  std::map<std::string, std::vector<Point>> categories_;
  double scroll_ = 0, view_width_ = kDay, view_height_ = 1;
  double scroll_at_press_ = 0;
  Tween settling_;
  render::Sprite lines_;  // none after a change
};

}  // namespace resonel

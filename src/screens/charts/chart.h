#pragma once

#include <map>
#include <string>

#include "engine/text/layout.h"
#include "engine/ui/box.h"
#include "engine/ui/visual.h"
#include "platform/calendar/date_time.h"

namespace resonel {

// What the charts share: a plot with labelled grid lines from zero up, and labels below it.
class Chart : public ui::Visual {
 public:
  // Set in the scene.
  struct Look {
    ui::Insets margins;  // around the plot: the labels stand in the left and the bottom one
    float label_gap = 0;
    text::Style labels;
    Color grid = kWhite;
    float grid_width = 1;
  } look;

  // A date's value is the seconds from 1970-01-01 00:00 to its wall-clock reading.
  static double DateToValue(const DateTime& date) { return TimeSpanToValue(date.Since1970()); }
  static double TimeSpanToValue(TimeSpan span) { return std::chrono::duration<double>(span).count(); }
  static DateTime ValueToDate(double value);

  // A pattern of DateTime::Format.
  const std::string& date_format() const { return date_format_; }
  void SetDateFormat(std::string format);

  // Changes to the data between these two are taken in at once, at the end.
  void StartBatch() { in_batch_ = true; }
  void EndBatch();

 protected:
  void DataChanged();
  // Brings whatever is derived from the data up to date.
  virtual void TakeInData() {}

  Rect PlotIn(const Rect& rect) const;
  // The distance between grid lines that divides `top` into three round parts at most.
  static double GridStep(double top);
  void DrawValueAxis(render::DrawList& list, const Rect& plot, double top);
  // `place` is the point of the label, as in ui::kTop, that lies at `point`. Returns the label's height.
  float DrawLabel(render::DrawList& list, const std::string& label, Vec2 point, Vec2 place, Color color);

 private:
  std::string date_format_;
  bool in_batch_ = false;
  // Shaped in white, and tinted when drawn.
  std::map<std::string, text::Layout> labels_;
};

}  // namespace resonel

#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "platform/calendar/date_time.h"

namespace resonel {

namespace ui {
class Group;
class Label;
class Switch;
}  // namespace ui

// A dialog for a time of day: one tap for the hour, one for the minute. Destroying its object closes it
// without a word.
class TimePicker final : public Component {
 public:
  using Callback = std::function<void(const DateTime&)>;

  static constexpr int kMinuteStep = 5;

  Ref<ui::Group> window;
  Ref<ui::Label> display;
  std::vector<Ref<ui::Switch>> hours;    // 0 to 23
  std::vector<Ref<ui::Switch>> minutes;  // one for each kMinuteStep

  void Open(const DateTime& initial, Callback on_change, Callback on_close);

  void PickHour(int hour);
  void PickMinute(int minute);
  // Within the day: it wraps at midnight.
  void Shift(std::chrono::minutes step);
  // Fades out, and then hands over what is picked. The back key does the same.
  void Close();

 private:
  void OnFrame() override;

  void Pick(TimeSpan time_of_day);
  void Show();

  DateTime picked_;
  Callback on_change_, on_close_;
  bool closing_ = false;
};

}  // namespace resonel

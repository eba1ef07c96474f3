/*
 * Builds the sheet on which a time is set: a display between two buttons that shift it by a
 * minute, a grid of hours, a grid of minutes and a button to finish. The TimePicker is added
 * first, because the builders both fill in its references and connect their controls to it. Input
 * goes from a control to the picker, and no handler here touches the display or another control
 * itself.
 */
#include "content/home/time_picker_sheet.h"

#include "content/kit/controls.h"
#include "engine/ui/grid.h"
#include "screens/reminders/time_picker.h"

namespace resonel::content {
namespace {

using namespace std::chrono_literals;

// The 24 hours fill four full rows of six.
constexpr int kColumns = 6;
constexpr Vec2 kCell{134, theme::kTouch};
constexpr float kDisc = 114;

void AddDisplay(Object& sheet, TimePicker& picker) {
  Object& row = ui::Row(sheet, "Display");
  kit::IconButton(row, "MinuteLess", icons::kMinus).clicked.Add(picker, [&picker] { picker.Shift(-1min); });
  picker.display = kit::Label(row, "Time", theme::kDisplay);
  kit::Grow(picker.display->object());
  kit::IconButton(row, "MinuteMore", icons::kPlus).clicked.Add(picker, [&picker] { picker.Shift(1min); });
}

// A grid of the numbers from 0 up to `end`, in controls called `name` and the number.
std::vector<Ref<ui::Switch>> AddChoices(Object& sheet, const std::string& name, const std::string& caption,
                                        int end, int step, TimePicker& picker,
                                        void (TimePicker::*pick)(int)) {
  Object& section = ui::Column(sheet, name + "s", theme::kSmallGap);
  kit::Label(section, "Caption", theme::kEyebrow, caption);
  ui::Grid& grid = ui::Panel(section, "Grid").Add<ui::Grid>();
  grid.columns = kColumns;
  grid.cell = kCell;
  grid.alignment = ui::kCenter;

  std::vector<Ref<ui::Switch>> choices;
  // `end` is excluded, so 24 with a step of 1 gives 0 to 23. Entry i of the result stands for the
  // number i * step.
  for (int number = 0; number < end; number += step) {
    // The object's name has no padding but the text has two digits: 7 becomes "Hour7" and shows
    // "07".
    ui::Switch& chip =
        kit::Chip(grid.object(), name + std::to_string(number), fmt::format("{:02}", number), kDisc);
    // The new state is ignored, so a change to off also picks this chip's number.
    chip.changed.Add(picker, [&picker, pick, number](bool) { (picker.*pick)(number); });
    choices.push_back(chip);
  }
  return choices;
}

void BuildTimePicker(Object& object, int order) {
  TimePicker& picker = object.Add<TimePicker>();
  Object& window = ui::Panel(kit::Canvas(object, "Canvas", order), "Window");
  picker.window = window.Add<ui::Group>();
  kit::Scrim(window, "Scrim");
  ui::Panel(window, "TimeOutside").Add<ui::Button>().clicked.Add(picker, &TimePicker::Close);

  Object& sheet = kit::Sheet(window, "Sheet");
  AddDisplay(sheet, picker);
  picker.hours = AddChoices(sheet, "Hour", "HOUR", 24, 1, picker, &TimePicker::PickHour);
  picker.minutes =
      AddChoices(sheet, "Minute", "MINUTE", 60, TimePicker::kMinuteStep, picker, &TimePicker::PickMinute);
  kit::PrimaryButton(sheet, "TimeDone", "Set time").clicked.Add(picker, &TimePicker::Close);
}

}  // namespace

Template TimePickerSheet(int order) {
  return {"TimePicker", [order](Object& object) { BuildTimePicker(object, order); }};
}

}  // namespace resonel::content

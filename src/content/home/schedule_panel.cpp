#include "content/home/schedule_panel.h"

#include "content/home/time_picker_sheet.h"
#include "content/kit/controls.h"
#include "screens/layout/ui_safe_area.h"
#include "screens/reminders/calendar_manager.h"
#include "screens/reminders/reminder_day_toggle.h"
#include "screens/reminders/reminder_panel.h"

namespace resonel::content {
namespace {

constexpr int kScheduleOrder = 10;
constexpr int kTimePickerOrder = 20;

// A time and seven days need more room than the margins leave.
constexpr float kRowWidth = 1032;
constexpr float kRowHeight = 144;
// Of seven rows and the buttons below them.
constexpr float kFullHeight = 7 * (kRowHeight + theme::kSmallGap) + theme::kSmallGap + theme::kTouch;
constexpr float kDayWidth = 116;
constexpr float kDayDisc = 100;
constexpr const char* kDays[] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};

void AddDay(Object& row, int index) {
  ui::Switch& chip = kit::Chip(row, fmt::format("Day{}", index), kDays[index], kDayDisc);
  kit::Fix(chip.object(), {kDayWidth, kRowHeight});
  ReminderDayToggle& day = chip.object().Add<ReminderDayToggle>();
  chip.changed.Add(day, [&day](bool) { day.ToggleClicked(); });

  // The mark of a chosen day is a halo around its lit disc.
  constexpr render::Box kHalo{
      .fill = kClear, .radius = theme::kRound, .glow_width = 18, .glow = theme::kBrass.WithAlpha(0.3f)};
  day._checkmark = kit::Backing(chip.object(), "Mark", kHalo);
  Object& mark = kit::Fix(day._checkmark->object(), Vec2(kDayDisc));
  mark.MoveToSiblingIndex(0);
  mark.SetActive(false);
}

void BuildRow(Object& row) {
  ui::BoxOf(row);
  row.Add<ui::Stack>(ui::Axis::Horizontal).padding = {.left = 8, .right = 16};
  row.Add<ui::Image>(theme::kCard);
  kit::FixHeight(row, kRowHeight);
  ReminderPanel& panel = row.Add<ReminderPanel>();

  Object& time = kit::Grow(kit::FixHeight(ui::Panel(row, "Time"), kRowHeight));
  text::Style style = theme::Colored(theme::Sized(theme::kDisplay, 54), theme::kBrassLight);
  style.weight = text::Weight::Medium;
  panel.timePickerText = kit::Label(time, "Label", style);
  kit::MakeButton(time).clicked.Add(panel, &ReminderPanel::ButtonPickTime);
  for (int day = 0; day < std::ssize(kDays); ++day) AddDay(row, day);
}

void AddHeading(Object& page) {
  Object& heading = kit::Grow(ui::Column(page, "Heading", theme::kSmallGap, {.bottom = theme::kSmallGap}), 3);
  heading.Get<ui::Stack>()->alignment = ui::kCenter;
  kit::Glow(heading, theme::kViolet.WithAlpha(0.32f), {theme::kReference.x, 560});
  kit::Label(heading, "Title", theme::kTitle, "Reminders");
  kit::Label(heading, "Note", theme::kNote, "Choose the days, and tap a time to change it");
  kit::Gap(heading, 0);
  kit::Ornament(heading);
}

void AddRows(Object& page, CalendarManager& calendar) {
  Object& room = kit::Grow(kit::FixHeight(ui::Panel(page, "Room"), kFullHeight));
  Object& rows = ui::Column(room, "Rows", theme::kSmallGap);
  ui::BoxOf(rows).CenterWidth(kRowWidth);
  calendar._remindersParent = rows;
  calendar._reminderPanelTemplate = {"Row", BuildRow};

  Object& buttons = ui::Row(rows, "RowButtons", theme::kLargeGap, {.top = theme::kSmallGap});
  kit::IconButton(buttons, "RemoveRow", icons::kMinus).clicked.Add(calendar, &CalendarManager::ButtonRemoveReminder);
  kit::IconButton(buttons, "AddRow", icons::kPlus).clicked.Add(calendar, &CalendarManager::ButtonCreateReminder);
  calendar._addOrRemoveButtons = buttons;
}

}  // namespace

void AddSchedulePanel(Object& root, CalendarManager& calendar) {
  Object& window = kit::Canvas(root, "Schedule", kScheduleOrder);
  calendar._canvasGroupCalendar = window.Add<ui::Group>();
  window.SetActive(false);
  kit::NightSky(window).Get<ui::Image>()->blocks_input = true;

  Object& safe_area = ui::Panel(window, "SafeArea");
  safe_area.Add<UISafeArea>();
  Object& page = kit::Page(safe_area, "Page", theme::kSmallGap);
  AddHeading(page);
  AddRows(page, calendar);
  kit::PrimaryButton(page, "CloseSchedule", "Done").clicked.Add(calendar, &CalendarManager::ButtonClosePanelCalendar);

  calendar._timePickerTemplate = TimePickerSheet(kTimePickerOrder);
}

}  // namespace resonel::content

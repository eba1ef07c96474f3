/*
 * Builds the schedule, a screen of its own for setting the times and days of reminders.
 * AddSchedulePanel makes a hidden canvas with a heading, a scrolling list and a button to close
 * it, and hands the calendar the objects it works with. No reminder row is made here: the calendar
 * gets BuildCard or BuildLine as its template, chosen once from the height of the display. Both
 * compose a row from AddTime and AddDay, so a change to either of these shows in both layouts.
 */
#include "content/home/schedule_panel.h"

#include "content/home/time_picker_sheet.h"
#include "content/kit/controls.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "screens/layout/ui_safe_area.h"
#include "screens/reminders/calendar_manager.h"
#include "screens/reminders/reminder_day_toggle.h"
#include "screens/reminders/reminder_panel.h"

namespace resonel::content {
namespace {

constexpr int kScheduleOrder = 10;
// The higher order lies in front, so the time picker covers the schedule.
constexpr int kTimePickerOrder = 20;

constexpr float kTitleHeight = 116;
constexpr float kTarget = 130;
constexpr float kRowGap = 16;
constexpr float kCardDrop = 10;  // leaves a margin under the days
constexpr float kDayDisc = 96;
constexpr const char* kDays[] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};

// Seven cards, each with a time above its days, just fit the reference screen. On a lower one a row is a
// single line, which needs more width than the margins leave. Only a window that shrinks later makes them
// scroll.
constexpr float kHeightForCards = theme::kTopMargin + kTitleHeight + 7 * 2 * kTarget + theme::kTouch +
                                  theme::kButtonHeight + theme::kMargin;
// In a row this wide the seven days take 7 * 116 = 812 units and the padding on the right 16,
// which leaves 204 for the time.
constexpr float kLineWidth = 1032;
constexpr Vec2 kDayInLine{116, 144};

void AddDay(Object& row, int index, Vec2 target) {
  ui::Switch& chip = kit::Chip(row, fmt::format("Day{}", index), kDays[index], kDayDisc);
  kit::Fix(chip.object(), target);
  ReminderDayToggle& day = chip.object().Add<ReminderDayToggle>();
  // The new state that the event passes is dropped, as ToggleClicked takes no argument.
  chip.changed.Add(day, [&day](bool) { day.ToggleClicked(); });

  // The mark of a chosen day is a halo around its lit disc.
  constexpr render::Box kHalo{
      .fill = kClear, .radius = theme::kRound, .glow_width = 18, .glow = theme::kBrass.WithAlpha(0.3f)};
  day._checkmark = kit::Backing(chip.object(), "Mark", kHalo);
  Object& mark = kit::Fix(day._checkmark->object(), Vec2(kDayDisc));
  // First among the chip's children, the mark lies behind the disc and the letters instead of over
  // them. It starts inactive, which is the look of a day not chosen.
  mark.MoveToSiblingIndex(0);
  mark.SetActive(false);
}

// The ReminderPanel goes on the row, but the button only on the time, so a press among the days
// does not open the picker. Returns the time's own row, to which the caller can add an icon or
// give the spare width.
Object& AddTime(Object& row, float text_size, ui::Insets padding) {
  ReminderPanel& panel = row.Add<ReminderPanel>();
  Object& time = kit::FixHeight(ui::Row(row, "Time", 0, padding), kTarget);
  text::Style style =
      theme::Left(theme::Colored(theme::Sized(theme::kDisplay, text_size), theme::kBrassLight));
  style.weight = text::Weight::Medium;
  panel.timePickerText = kit::Label(time, "Label", style);
  kit::Grow(panel.timePickerText->object());
  kit::MakeButton(time).clicked.Add(panel, &ReminderPanel::ButtonPickTime);
  return time;
}

// Two lines of 130 make a row 260 high, and its card reaches from 26 to 270, which is 10 below the
// row. The card of the next row begins at 260 + 26 = 286, so 16 units, kRowGap, stay open between
// them.
void BuildCard(Object& row) {
  ui::BoxOf(row);
  // Seven days of 130 take 910 units. What remains of the content width is split evenly between
  // the two sides.
  row.Add<ui::Stack>(ui::Axis::Vertical).padding =
      ui::Insets::Sides((theme::kContentWidth - 7 * kTarget) / 2);
  // The gap between two cards is part of the lower one's time button.
  ui::BoxOf(kit::Backing(row, "Card", theme::kCard).object())
      .Fill({.top = kRowGap + kCardDrop, .bottom = -kCardDrop});
  kit::Icon(AddTime(row, 64, {.left = 24, .right = 40, .top = 40}), "Icon", icons::kEdit, 48);
  Object& days = ui::Row(row, "Days");
  for (int day = 0; day < std::ssize(kDays); ++day) AddDay(days, day, Vec2(kTarget));
}

void BuildLine(Object& row) {
  // A day of 144 and the gap of 16 above its card make each row 160 high.
  kit::FixHeight(row, kDayInLine.y + kRowGap);
  row.Add<ui::Stack>(ui::Axis::Horizontal).padding = {.right = kRowGap, .top = kRowGap};
  row.Get<ui::Stack>()->alignment = ui::kCenter;
  ui::BoxOf(kit::Backing(row, "Card", theme::kCard).object()).Fill({.top = kRowGap});
  kit::Grow(AddTime(row, 54, {.left = theme::kGap}));
  for (int day = 0; day < std::ssize(kDays); ++day) AddDay(row, day, kDayInLine);
}

// Compares in pixels: the safe area is measured in them, and the needed height is turned from
// units into pixels by the canvas's scale. At 2 pixels a unit the display needs twice
// kHeightForCards. A height that fits exactly counts as enough.
bool HasRoomForCards(const Object& canvas) {
  const float pixels = Engine::Current().display().SafeArea().height;
  return pixels >= kHeightForCards * canvas.Get<ui::Canvas>()->PixelsPerUnit();
}

// It takes most of the room that the rows leave.
void AddHeading(Object& page) {
  Object& heading = kit::Grow(kit::FixHeight(ui::Panel(page, "Heading"), kTitleHeight), 2);
  // Negative insets let the glow spread beyond the heading, out through the page's side margins.
  ui::BoxOf(kit::Glow(heading, theme::kViolet.WithAlpha(0.32f), {}).object())
      .Fill(ui::Insets::Sides(-theme::kMargin, -60));
  kit::Label(heading, "Title", theme::kTitle, "Reminders");
}

void AddRows(Object& page, CalendarManager& calendar) {
  // No spacing, because each row brings the gap above its card with it.
  Object& rows = kit::MakeList(ui::Panel(page, "Rows").Add<ui::ScrollArea>(), /*spacing=*/0);
  calendar._remindersParent = rows;

  // This row of buttons is a child of _remindersParent as well, so it scrolls along with the
  // reminders. Code that counts or walks the children of that list must reckon with one that is
  // not a reminder.
  Object& buttons = ui::Row(rows, "RowButtons");
  buttons.Get<ui::Stack>()->equal_shares = true;
  kit::TextButton(buttons, "RemoveRow", icons::kMinus, "Remove")
      .clicked.Add(calendar, &CalendarManager::ButtonRemoveReminder);
  kit::TextButton(buttons, "AddRow", icons::kPlus, "Add a time")
      .clicked.Add(calendar, &CalendarManager::ButtonCreateReminder);
  calendar._addOrRemoveButtons = buttons;
}

}  // namespace

void AddSchedulePanel(Object& root, CalendarManager& calendar) {
  Object& window = kit::Canvas(root, "Schedule", kScheduleOrder);
  calendar._canvasGroupCalendar = window.Add<ui::Group>();
  window.SetActive(false);
  // The sky hangs on the window and not on the safe area, so it also covers the part beside a
  // notch. It blocks input, so that a touch between the controls does not reach the scene behind.
  kit::NightSky(window).Get<ui::Image>()->blocks_input = true;

  Object& safe_area = ui::Panel(window, "SafeArea");
  safe_area.Add<UISafeArea>();
  Object& page = kit::Page(safe_area, "Page", /*spacing=*/0);
  AddHeading(page);
  AddRows(page, calendar);
  ui::Button& done = kit::PrimaryButton(page, "CloseSchedule", "Done");
  kit::Fix(done.object(), {theme::kContentWidth, theme::kButtonHeight});
  done.clicked.Add(calendar, &CalendarManager::ButtonClosePanelCalendar);

  const bool cards = HasRoomForCards(window);
  if (!cards) ui::BoxOf(page).CenterWidth(kLineWidth);
  // Both builders are plain functions that capture nothing, so the template can go on making rows
  // long after this function has returned.
  calendar._reminderPanelTemplate = {"Row", cards ? BuildCard : BuildLine};
  calendar._timePickerTemplate = TimePickerSheet(kTimePickerOrder);
}

}  // namespace resonel::content

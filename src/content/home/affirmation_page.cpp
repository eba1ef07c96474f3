#include "content/home/affirmation_page.h"

#include "content/home/chart_card.h"
#include "content/home/schedule_panel.h"
#include "content/kit/controls.h"
#include "engine/ui/shimmer.h"
#include "screens/reminders/afirmation_button.h"
#include "screens/reminders/afirmation_toggle.h"
#include "screens/reminders/push_notifications_manager.h"

namespace resonel::content {
namespace {

constexpr float kAffirmationHeight = 250;
constexpr float kBellSize = 64;

// Shown as typed; a long one shrinks, and then scrolls while it is edited.
constexpr text::Style kAffirmationStyle = [] {
  text::Style style = theme::Sized(theme::kVerse, 84);
  style.min_size = 36;
  style.rich = false;
  return style;
}();

ui::TextField& AddAffirmationField(Object& parent, AutosuggestionManager& editor) {
  ui::TextField& field = kit::TextField(parent, "Affirmation", kAffirmationStyle);
  kit::Grow(kit::FixHeight(field.object(), kAffirmationHeight), 0.5f);
  kit::FaceOf(field).SetAlpha(0);
  field.edit_ended.Add(editor, [&editor](const std::string&, ui::TextField::EndReason) { editor.OnEndEdit(); });
  editor._affirmationInputField = field;
  return field;
}

// The heading with the edit button, the affirmation, and the hint, which it returns.
ui::Label& AddAffirmation(Object& column, AutosuggestionManager& editor) {
  Object& heading = kit::FixHeight(ui::Row(column, "Heading"), theme::kTouch);
  kit::Gap(heading, theme::kTouch);  // balances the button
  kit::Grow(kit::Label(heading, "Eyebrow", theme::kEyebrow, "YOUR AFFIRMATION").object());
  ui::Button& edit = kit::IconButton(heading, "EditAffirmation", icons::kEdit);

  AfirmationButton& unlock = edit.object().Add<AfirmationButton>();
  unlock._InputField = AddAffirmationField(column, editor);
  edit.clicked.Add(unlock, &AfirmationButton::OnButtonPress);

  kit::Ornament(column);
  return kit::Label(column, "Hint", theme::kNote, "Tap the pencil to put it in your own words");
}

AfirmationToggle& AddReminderSwitch(Object& card) {
  Object& row = ui::Row(card, "Reminder", theme::kGap);
  Object& bell = kit::Fix(ui::Panel(row, "Bell"), Vec2(kBellSize));
  kit::Grow(kit::Label(row, "Caption", theme::Left(theme::kHeading), "Remind me").object());

  AfirmationToggle& toggle = kit::Switch(row, "ReminderSwitch").object().Add<AfirmationToggle>();
  toggle._imageOff = kit::Icon(bell, "Silent", icons::kBell, kBellSize);
  toggle._imageOn = kit::Icon(bell, "Ringing", icons::kBellRinging, kBellSize, theme::kBrass);
  toggle._imageOn->object().SetActive(false);
  return toggle;
}

void AddReminderCard(Object& column, AutosuggestionManager& editor, CalendarManager& calendar) {
  Object& card = kit::Card(column, "ReminderCard", 0);
  card.Get<ui::Stack>()->padding.top = theme::kSmallGap;
  AfirmationToggle& toggle = AddReminderSwitch(card);
  editor._affirmationToggle = calendar._affirmationToggle = toggle;
  editor._textDateTime = calendar._basicReminderDateText = kit::Label(card, "NextReminder", theme::Left(theme::kNote));
  kit::Gap(card, theme::kGap);

  ui::Button& open = kit::SecondaryButton(card, "OpenSchedule", "Schedule");
  kit::Icon(open.object(), "Icon", icons::kClock, 56, theme::kBrass).object().MoveToSiblingIndex(0);
  open.clicked.Add(calendar, &CalendarManager::ButtonShowPanelCalendar);
  editor._buttonOpenCalendar = open;
  toggle._uiShinyDateTimePicker = open.object().Add<ui::Shimmer>();
  toggle._uiShinyDateTimePicker->look.color = theme::kBrassLight.WithAlpha(0.6f);
}

}  // namespace

AffirmationPage BuildAffirmationPage(Object& root, Object& page) {
  root.AddChild("PushNotificationsManager").Add<PushNotificationsManager>();
  Object& managers = root.AddChild("Reminders");
  AutosuggestionManager& editor = managers.Add<AutosuggestionManager>();
  CalendarManager& calendar = managers.Add<CalendarManager>();

  Object& column = kit::Page(page, "AffirmationPanel");
  column.Get<ui::Stack>()->padding.bottom = theme::kSmallGap;
  calendar._canvasGroupAutosuggestion = column.Add<ui::Group>();
  ui::Label& hint = AddAffirmation(column, editor);
  AddReminderCard(column, editor, calendar);
  AddChartCard(column);
  AddSchedulePanel(root, calendar);
  return {editor, calendar, *editor._affirmationInputField->placeholder, hint};
}

}  // namespace resonel::content

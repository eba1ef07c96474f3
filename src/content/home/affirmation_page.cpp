/*
 * Builds the affirmation page: the affirmation in an editable field, the card for its reminder,
 * the chart, and the schedule that opens from the card. The two managers come first, because the
 * helpers write the widgets they make straight into the managers' fields and bind clicks to the
 * managers' methods. The affirmation's field reports to the editor, the schedule button to the
 * calendar, and the reminder switch and the date label are shared by both. What is returned are
 * references to these objects, so the result is of use only while they live.
 */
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
constexpr float kScheduleWidth = 280;

// Opaque, because a shine is only as strong as the surface it crosses.
constexpr render::Box kScheduleFace{.fill = Color::Hex(0x3A2D5E),
                                    .radius = theme::kRound,
                                    .border_width = theme::kLine,
                                    .border = theme::kBrass.WithAlpha(0.45f)};

// Shown as typed; a long one shrinks, and then scrolls.
constexpr text::Style kAffirmationStyle = [] {
  text::Style style = theme::Sized(theme::kVerse, 96);
  style.min_size = 36;
  style.rich = false;
  return style;
}();

// In the field's lower right corner, while it has the keyboard.
constexpr text::Style kCounterStyle = [] {
  text::Style style = theme::Colored(theme::Sized(theme::kNote, 32), theme::kLavender.WithAlpha(0.8f));
  style.align = text::Align::Right;
  style.even_digits = true;
  return style;
}();
constexpr Vec2 kCounterSize{240, 40};

// Ties the field and the editor in both directions: the editor keeps the field, and the end of an
// edit calls OnEndEdit whatever the reason was, since the lambda drops both the text and the
// reason.
ui::TextField& AddAffirmationField(Object& parent, AutosuggestionManager& editor) {
  ui::TextField& field = kit::TextField(parent, "Affirmation", kAffirmationStyle);
  kit::Grow(kit::FixHeight(field.object(), kAffirmationHeight));
  // The face is made fully transparent rather than taken away, so the text seems to lie on the
  // page itself.
  kit::FaceOf(field).SetAlpha(0);
  // The limit is the editor's own constant, which keeps the field and the editor agreed on one
  // length.
  field.max_length = AutosuggestionManager::kLongestAffirmation;
  field.counter = kit::Label(field.object(), "Counter", kCounterStyle);
  ui::BoxOf(field.counter->object()).Pin(ui::kBottomRight, kCounterSize, {-28, 0});
  field.edit_ended.Add(editor,
                       [&editor](const std::string&, ui::TextField::EndReason) { editor.OnEndEdit(); });
  editor._affirmationInputField = field;
  return field;
}

// The heading with the edit button, the affirmation, and the hint, which it returns.
ui::Label& AddAffirmation(Object& column, AutosuggestionManager& editor) {
  Object& words = kit::Grow(ui::Column(column, "Words", theme::kSmallGap, {.bottom = theme::kSmallGap}));
  kit::Glow(words, theme::kViolet.WithAlpha(0.32f), {theme::kReference.x, 620});

  Object& heading = kit::FixHeight(ui::Row(words, "Heading"), theme::kTouch);
  kit::Gap(heading, theme::kTouch);  // balances the button
  kit::Grow(kit::Label(heading, "Eyebrow", theme::kEyebrow, "YOUR AFFIRMATION").object());
  ui::Button& edit = kit::IconButton(heading, "EditAffirmation", icons::kEdit);

  AfirmationButton& unlock = edit.object().Add<AfirmationButton>();
  // The field is made after the heading and before the hint, and that is also their order in the
  // column. The unlock button needs it before the first press.
  unlock._InputField = AddAffirmationField(words, editor);
  edit.clicked.Add(unlock, &AfirmationButton::OnButtonPress);

  ui::Label& hint = kit::Label(words, "Hint", theme::kNote, "Tap the pencil to put it in your own words");
  kit::Gap(words, 0);
  kit::Ornament(words);
  return hint;
}

AfirmationToggle& AddReminderSwitch(Object& card) {
  Object& row = ui::Row(card, "Reminder", theme::kGap);
  Object& bell = kit::Fix(ui::Panel(row, "Bell"), Vec2(kBellSize));
  kit::Grow(kit::Label(row, "Caption", theme::Left(theme::kHeading), "Remind me").object());

  AfirmationToggle& toggle = kit::Switch(row, "ReminderSwitch").object().Add<AfirmationToggle>();
  // Both icons share the one square of the bell panel, and the toggle holds them as its two
  // states. The ringing one starts inactive, so the row is built as switched off.
  toggle._imageOff = kit::Icon(bell, "Silent", icons::kBell, kBellSize);
  toggle._imageOn = kit::Icon(bell, "Ringing", icons::kBellRinging, kBellSize, theme::kBrass);
  toggle._imageOn->object().SetActive(false);
  return toggle;
}

void AddReminderCard(Object& column, AutosuggestionManager& editor, CalendarManager& calendar) {
  Object& card = kit::Card(column, "ReminderCard", 0);
  card.Get<ui::Stack>()->padding = {theme::kCardPadding, theme::kCardPadding, theme::kSmallGap, theme::kGap};
  AfirmationToggle& toggle = AddReminderSwitch(card);
  // Both managers hold the very same switch, as they do the date label below: what one of them
  // changes there, the other finds changed.
  editor._affirmationToggle = calendar._affirmationToggle = toggle;

  Object& row = kit::FixHeight(ui::Row(card, "Next", theme::kSmallGap), theme::kTouch);
  ui::Label& next = kit::Label(row, "NextReminder", theme::Left(theme::Sized(theme::kNote, 38)));
  kit::Grow(kit::FixHeight(next.object(), theme::kTouch));
  editor._textDateTime = calendar._basicReminderDateText = next;

  ui::Button& open = kit::SecondaryButton(row, "OpenSchedule", "Schedule");
  kit::Fix(open.object(), {kScheduleWidth, theme::kTouch});
  kit::LabelOf(open).SetStyle(theme::Colored(theme::Sized(theme::kButtonText, 42), theme::kBrassLight));
  // Replaces the face that came with the secondary button, because the shimmer added below needs
  // an opaque surface to cross.
  kit::FaceOf(open).SetShape(kScheduleFace);
  open.clicked.Add(calendar, &CalendarManager::ButtonShowPanelCalendar);
  editor._buttonOpenCalendar = open;
  toggle._uiShinyDateTimePicker = open.object().Add<ui::Shimmer>();
  toggle._uiShinyDateTimePicker->look.color = theme::kBrassLight.WithAlpha(0.5f);
}

}  // namespace

AffirmationPage BuildAffirmationPage(Object& root, Object& page) {
  root.AddChild("PushNotificationsManager").Add<PushNotificationsManager>();
  Object& managers = root.AddChild("Reminders");
  AutosuggestionManager& editor = managers.Add<AutosuggestionManager>();
  CalendarManager& calendar = managers.Add<CalendarManager>();

  Object& column = kit::Page(page, "AffirmationPanel");
  // The group sits on the column that holds the affirmation, the reminder and the chart, so the
  // calendar can treat all three as one. The schedule is not in this column and is not affected by
  // it.
  calendar._canvasGroupAutosuggestion = column.Add<ui::Group>();
  ui::Label& hint = AddAffirmation(column, editor);
  AddReminderCard(column, editor, calendar);
  AddChartCard(column);
  AddSchedulePanel(root, calendar);
  // The label that shows the affirmation is the placeholder of the input field, not its typed
  // text. AddAffirmation must have run by now, as it is what sets _affirmationInputField.
  return {editor, calendar, *editor._affirmationInputField->placeholder, hint};
}

}  // namespace resonel::content

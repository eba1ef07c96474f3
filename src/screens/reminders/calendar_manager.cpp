#include "screens/reminders/calendar_manager.h"

#include "analytics/report_event.h"
#include "cloud/cloud_manager.h"
#include "core/state/game_state.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/ui/label.h"
#include "screens/reminders/afirmation_toggle.h"
#include "screens/reminders/reminder_day_toggle.h"
#include "screens/reminders/reminder_panel.h"
#include "screens/reminders/reminder_record.h"
#include "screens/reminders/reminder_utilities.h"
#include "screens/reminders/time_picker.h"
#include "sessions/audio/sound_manager.h"

namespace resonel {
namespace {

constexpr char kTimePattern[] = "HH:mm";

DateTime TimeShownBy(const ui::Label& text) {
  return DateTime::ParseExact(text.text(), kTimePattern).value_or(DateTime());
}

Messaging::ReminderDate ReminderShownBy(const ReminderPanel& row) {
  const DateTime time = TimeShownBy(*row.timePickerText);
  std::vector<bool> days;
  for (const ReminderDayToggle* day : row.toggles()) days.push_back(day->IsOn());
  return {time.Hour(), time.Minute(), days};
}

// A row's controls are named after its place: "Time" of the first row becomes "Row0Time".
void NameRow(Object& row, size_t index) {
  const std::string prefix = fmt::format("Row{}", index);
  for (Object* part : row.Subtree(Inactive::Include))
    part->name = part == &row ? prefix : prefix + part->name;
}

}  // namespace

void CalendarManager::OnEnable() {
  CloudManager::Instance->OnInitializeCloud.Add(*this, &CalendarManager::InitializeReminders);
}

void CalendarManager::OnDisable() {
  if (CloudManager::Instance) CloudManager::Instance->OnInitializeCloud.Remove(*this);
}

// Before the rows are built, saving them would wipe the stored ones.
void CalendarManager::OnAppPause(bool paused) {
  if (paused && !_reminderPanels.empty()) SaveReminders();
}

void CalendarManager::InitializeReminders() {
  if (!GameState::Instance->PlayerData) return;
  if (reminders::CurrentMessaging().ReminderDataExists()) LoadReminders();
  for (size_t i = _reminderPanels.size(); i < _pregeneratedRemindersAmount; ++i) {
    CreateReminder(_pregeneratedRemindersDefaultHour[i], _pregeneratedRemindersDefaultMinute[i]);
  }
  SaveReminders();
}

void CalendarManager::LoadReminders() {
  ClearExistingReminders();
  for (const Messaging::ReminderDate& stored : reminders::CurrentMessaging().ReminderDates()) {
    ReminderPanel* row = CreateReminder(0, 0);
    if (!row) continue;
    const std::vector<ReminderDayToggle*> days = row->toggles();
    for (size_t i = 0; i < stored.days.size(); ++i) days.at(i)->SetToggle(stored.days[i]);
    row->timePickerText->SetText(stored.TimeString());
  }
}

std::vector<Messaging::ReminderDate> CalendarManager::SaveReminders() {
  std::vector<Messaging::ReminderDate> rows;
  for (const auto& row : _reminderPanels) rows.push_back(ReminderShownBy(*row));
  reminders::CurrentMessaging().SetReminderDates(rows);
  reminders::ReplanNotifications();
  reminders::SaveRecordLocally();
  SetTextSetReminder();
  return rows;
}

ReminderPanel* CalendarManager::CreateReminder(int hour, int minute) {
  if (_reminderPanels.size() >= _maxRemindersAmount) {
    SoundManager::Instance->PlayAudioWarningEasy();
    return nullptr;
  }
  Object& made = Engine::Current().scenes().Instantiate(_reminderPanelTemplate, _remindersParent.get());
  NameRow(made, _reminderPanels.size());
  ReminderPanel& row = *_reminderPanels.emplace_back(made.Get<ReminderPanel>());
  row.OnPickTimeClicked.Add(*this, &CalendarManager::OnTimePicker);
  row.timePickerText->SetText(ReminderUtilities::TimeIntToString(hour, minute));
  _addOrRemoveButtons->MoveToLastSibling();
  return &row;
}

void CalendarManager::ButtonCreateReminder() {
  CreateReminder(0, 0);
  ReportEvent::UserEvents::SendAffirmationScheduleButtonRowAdd();
}

void CalendarManager::RemoveLastReminder() {
  if (_reminderPanels.size() > 1) return DestroyLastRow();
  SoundManager::Instance->PlayAudioWarningEasy();
}

void CalendarManager::ClearExistingReminders() {
  while (!_reminderPanels.empty()) DestroyLastRow();
}

void CalendarManager::DestroyLastRow() {
  ReminderPanel& row = *_reminderPanels.back();
  _reminderPanels.pop_back();
  row.OnPickTimeClicked.Remove(*this);
  row.object().SetActive(false);  // or it would hold its place for one more frame
  row.object().Destroy();
}

void CalendarManager::SetTextSetReminder() {
  _basicReminderDateText->SetText(reminders::NextReminderLine(_affirmationToggle->IsOn()));
}

void CalendarManager::OnTimePicker(ui::Label& text) {
  DestroyTimePicker();
  _mobileDateTimePicker = Engine::Current().scenes().Instantiate(_timePickerTemplate).GetBelow<TimePicker>();
  _mobileDateTimePicker->Open(
      DateTime::Today() + TimeShownBy(text).TimeOfDay(),
      [](const DateTime& picked) {
        Log::Info("CalendarManager/OnTimePicker [{}]", picked.Format(kTimePattern));
      },
      // The rows may be rebuilt while the picker is open.
      [this, row_text = Ref<ui::Label>(text)](const DateTime& picked) {
        row_text ? EndEditTimePicker(picked, *row_text) : DestroyTimePicker();
      });
}

void CalendarManager::EndEditTimePicker(const DateTime& picked, ui::Label& text) {
  text.SetText(picked.Format(kTimePattern));
  DestroyTimePicker();
}

void CalendarManager::DestroyTimePicker() {
  if (const auto picker = std::exchange(_mobileDateTimePicker, nullptr)) picker->object().Destroy();
}

}  // namespace resonel

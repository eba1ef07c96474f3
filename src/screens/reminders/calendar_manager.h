#pragma once

#include <array>
#include <vector>

#include "core/record/messaging.h"
#include "engine/scene/object.h"
#include "platform/calendar/date_time.h"

namespace resonel {

class AfirmationToggle;
class ReminderPanel;
class TimePicker;
namespace ui {
class Group;
class Label;
class ScrollArea;
}  // namespace ui

// The schedule panel: up to seven reminder rows, which stay on this device. Put it on an object that is
// active while both panels come and go.
class CalendarManager final : public Component {
 public:
  Template _reminderPanelTemplate;
  Template _timePickerTemplate;
  Ref<Object> _remindersParent;
  Ref<Object> _addOrRemoveButtons;  // kept below the last row
  Ref<AfirmationToggle> _affirmationToggle;
  Ref<ui::Label> _basicReminderDateText;
  std::vector<Ref<Object>> _goToHide;  // while the schedule is open; those with a group fade back in
  Ref<ui::Group> _canvasGroupCalendar;
  Ref<ui::Group> _canvasGroupAutosuggestion;
  std::vector<Ref<ui::ScrollArea>> _scrollRectExt;  // held still while the schedule is open

  // ---- The rows

  void InitializeReminders();
  void InitializeReminders(bool /*isInitialized*/) { InitializeReminders(); }
  void LoadReminders();
  // Writes the rows on screen to the record, the local file and the device's notifications.
  std::vector<Messaging::ReminderDate> SaveReminders();
  // Null, with a warning sound, when the schedule is full.
  ReminderPanel* CreateReminder(int hour, int minute);
  void RemoveLastReminder();
  void ClearExistingReminders();
  void SetTextSetReminder();

  void OnTimePicker(ui::Label& text);
  void EndEditTimePicker(const DateTime& picked, ui::Label& text);

  // ---- Buttons

  void ButtonCreateReminder();
  void ButtonRemoveReminder() { RemoveLastReminder(); }
  void ButtonShowPanelCalendar();
  void ButtonClosePanelCalendar();
  void ShowPanelAutosuggestion();
  void ClosePanelAutosuggestion();

 private:
  static constexpr size_t _pregeneratedRemindersAmount = 4;
  static constexpr std::array _pregeneratedRemindersDefaultHour{8, 12, 18, 20};
  static constexpr std::array _pregeneratedRemindersDefaultMinute{0, 0, 0, 0};
  static constexpr size_t _maxRemindersAmount = 7;
  static constexpr float _fadeDuration = 0.25f;

  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override { InitializeReminders(); }
  void OnFrame() override;
  void OnAppPause(bool paused) override;

  void DestroyLastRow();
  void DestroyTimePicker();
  void AllowScrolling(bool allowed);
  void ShowHiddenObjects(bool shown);

  std::vector<Ref<ReminderPanel>> _reminderPanels;  // top to bottom
  Ref<TimePicker> _mobileDateTimePicker;
  bool schedule_open_ = false;
};

}  // namespace resonel

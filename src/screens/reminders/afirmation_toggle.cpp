/*
 * A user's change arrives in ChangeValue, while the program's own go through
 * ChangeValueDinamicaly, which sets the switch silently. Both show the matching image, store
 * Active and replan the notifications. The two handles hold the pending automatic switch-off and
 * the timer that ends the shine.
 */
#include "screens/reminders/afirmation_toggle.h"

#include <algorithm>

#include "analytics/report_event.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/shimmer.h"
#include "engine/ui/switch.h"
#include "screens/reminders/push_notifications_manager.h"
#include "screens/reminders/reminder_day_toggle.h"
#include "screens/reminders/reminder_panel.h"
#include "screens/reminders/reminder_record.h"
#include "sessions/audio/sound_manager.h"

namespace resonel {
namespace {

using AnalyticsParameterValues::EnumCallerNames;
using ReportEvent::UserEvents::SendAffirmationState;

constexpr double kAutoOffDelay = 0.5;
constexpr double kShineSeconds = 2;

void StoreActive(bool active) {
  // The record is marked as changed only when the value differs, but it is saved either way.
  if (std::exchange(reminders::CurrentMessaging().Active, active) != active)
    reminders::MarkMessagingChanged();
  reminders::SaveRecordLocally();
}

}  // namespace

void AfirmationToggle::OnFirstFrame() {
  _toggle = object().Get<ui::Switch>();
  _toggle->changed.Add(*this, &AfirmationToggle::ChangeValue);
  // The listener is attached and _initialized is still false, so a change raised here ends early
  // in SwitchOn or SwitchOff, without a replan.
  _toggle->SetOn(reminders::CurrentMessaging().Active);
  _initialized = true;
}

bool AfirmationToggle::IsOn() const { return _toggle && _toggle->on(); }

void AfirmationToggle::ChangeValue(bool IsChecked) {
  ShowImage(IsChecked);
  // Otherwise a switch-off still pending from an earlier press could undo this one.
  _coroutine.Stop();
  StartShine();
  if (!IsChecked) {
    SwitchOff();
  } else if (reminders::CurrentMessaging().DateTimeNextNotification() > DateTime::Now()) {
    SwitchOn();
  } else {
    SendAffirmationState(true, EnumCallerNames::button_na);
    // No notification lies ahead, so Active is not stored as true. The switch shows on for half a
    // second, and then goes off with a sound.
    _coroutine = Run(SwitchOffSoon());
  }
  // ChangeValueDinamicaly does not raise this, so listeners hear of the press but not of the
  // automatic switch-off.
  OnStateChange.Raise();
}

void AfirmationToggle::SwitchOn() {
  _coroutineUiShiny = Run(StopShineSoon());
  StoreActive(true);
  if (!_initialized) return;
  reminders::ReplanNotifications();
  SoundManager::Instance->PlayAudioButtonPing();
  SendAffirmationState(true, EnumCallerNames::button);
  // The user asks for reminders, so this is the moment to ask for what they need.
  if (const auto& notifications = PushNotificationsManager::Instance) {
    notifications->RaiseNotifPremissionPopup(nullptr, /*delay=*/0, /*conditioned=*/false, /*forced=*/false);
  }
}

void AfirmationToggle::SwitchOff() {
  SoundManager::Instance->PlayAudioWarningEasy();
  StoreActive(false);
  if (!_initialized) return;
  SendAffirmationState(false, EnumCallerNames::button);
  reminders::ReplanNotifications();
}

void AfirmationToggle::ChangeValueDinamicaly(bool IsChecked, bool makeButtonSound) {
  _coroutine.Stop();
  // A raised change would lead back into ChangeValue and be treated as a press by the user.
  _toggle->SetOnSilently(IsChecked);
  ShowImage(IsChecked);
  if (IsChecked) {
    if (makeButtonSound) {
      SoundManager::Instance->PlayAudioButtonPing();
      StartShine();
      _coroutineUiShiny = Run(StopShineSoon());
    }
    SendAffirmationState(true, EnumCallerNames::auto_);
  } else {
    if (makeButtonSound) SoundManager::Instance->PlayAudioWarningEasy();
    StartShine();
  }
  StoreActive(IsChecked);
  // Comes after StoreActive, as in SwitchOn and SwitchOff, so that Active is already up to date.
  reminders::ReplanNotifications();
}

bool AfirmationToggle::SetAfirmationToggle(const std::vector<Ref<ReminderPanel>>& reminderPanels,
                                           bool makeButtonSound) {
  // Before the first frame _toggle is not set. This false means "not ready", not that no day is
  // chosen.
  if (!_initialized) return false;
  // One chosen day in one panel is enough; an empty list switches the toggle off.
  const bool scheduled = std::ranges::any_of(reminderPanels, [](const Ref<ReminderPanel>& row) {
    return std::ranges::any_of(row->toggles(), &ReminderDayToggle::IsOn);
  });
  ChangeValueDinamicaly(scheduled, makeButtonSound);
  return scheduled;
}

void AfirmationToggle::ShowImage(bool on) {
  _imageOn->object().SetActive(on);
  _imageOff->object().SetActive(!on);
}

void AfirmationToggle::StartShine() {
  // An old timer would cut the new shine short: started at 0 and left running, it would end a
  // shine begun at 1.5 seconds after only half a second.
  _coroutineUiShiny.Stop();
  if (_uiShinyDateTimePicker) _uiShinyDateTimePicker->Play();
}

Routine AfirmationToggle::SwitchOffSoon() {
  co_await Seconds{kAutoOffDelay};
  ChangeValueDinamicaly(/*IsChecked=*/false, /*makeButtonSound=*/true);
}

Routine AfirmationToggle::StopShineSoon() {
  co_await Seconds{kShineSeconds};
  if (_uiShinyDateTimePicker) _uiShinyDateTimePicker->Stop();
}

}  // namespace resonel

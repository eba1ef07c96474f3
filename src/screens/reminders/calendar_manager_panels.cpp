#include "engine/scene/engine.h"
#include "engine/ui/group.h"
#include "engine/ui/scroll_area.h"
#include "screens/reminders/afirmation_toggle.h"
#include "screens/reminders/calendar_manager.h"
#include "screens/reminders/push_notifications_manager.h"

namespace resonel {

void CalendarManager::ButtonShowPanelCalendar() {
  PushNotificationsManager& notifications = *PushNotificationsManager::Instance;
  if (!notifications.IsNotificationPremissionAllowed() &&
      notifications.UpdateNotificationPermissionStatus() != EnumNotificationStatus::Allowed) {
    return notifications.RaiseNotifPremissionPopup(nullptr, /*delay=*/0, /*conditioned=*/false,
                                                   /*forced=*/true);
  }
  AllowScrolling(false);
  ShowHiddenObjects(false);
  ClosePanelAutosuggestion();
  _canvasGroupCalendar->Appear(_fadeDuration);
  schedule_open_ = true;
}

void CalendarManager::ButtonClosePanelCalendar() {
  schedule_open_ = false;
  ShowPanelAutosuggestion();  // first: the switch can run no routine while it is hidden
  const bool scheduled = _affirmationToggle->SetAfirmationToggle(_reminderPanels, /*makeButtonSound=*/true);
  // Whatever the rows hold, a day turned off included: kept only on screen, a rebuild of the rows or the
  // switch would bring the stored days back.
  SaveReminders();
  if (scheduled && PushNotificationsManager::Instance) {
    // Once allowed, the line names the next reminder.
    const auto save = [self = Ref<CalendarManager>(*this)] {
      if (self) self->SaveReminders();
    };
    PushNotificationsManager::Instance->RaiseNotifPremissionPopup(save, /*delay=*/0, /*conditioned=*/false,
                                                                  /*forced=*/false);
  }
  _canvasGroupCalendar->Vanish(_fadeDuration).Then(*this, [this] { AllowScrolling(true); });
}

// The back key closes the open schedule as Done does, before it can take the user away from home. An open
// time picker takes it first.
void CalendarManager::OnFrame() {
  Input& input = Engine::Current().input();
  if (!schedule_open_ || _mobileDateTimePicker || !input.Released(Key::Back)) return;
  input.Consume(Key::Back);
  ButtonClosePanelCalendar();
}

void CalendarManager::ShowPanelAutosuggestion() {
  _canvasGroupAutosuggestion->Appear(_fadeDuration).Then(*this, [this] { ShowHiddenObjects(true); });
}

void CalendarManager::ClosePanelAutosuggestion() { _canvasGroupAutosuggestion->Vanish(_fadeDuration); }

void CalendarManager::AllowScrolling(bool allowed) {
  for (const auto& area : _scrollRectExt) area->horizontal = allowed;
}

void CalendarManager::ShowHiddenObjects(bool shown) {
  for (const auto& hidden : _goToHide) {
    if (hidden->active() == shown) continue;
    hidden->SetActive(shown);
    if (ui::Group* group = hidden->Get<ui::Group>(); group && shown) group->Appear(_fadeDuration);
  }
}

}  // namespace resonel

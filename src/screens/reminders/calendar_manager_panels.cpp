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
    return notifications.RaiseNotifPremissionPopup(nullptr, /*delay=*/0, /*conditioned=*/false, /*forced=*/true);
  }
  AllowScrolling(false);
  ShowHiddenObjects(false);
  ClosePanelAutosuggestion();
  FadeIn(*_canvasGroupCalendar, [] {});
}

void CalendarManager::ButtonClosePanelCalendar() {
  ShowPanelAutosuggestion();  // first: the switch can run no routine while it is hidden
  const bool scheduled = _affirmationToggle->SetAfirmationToggle(_reminderPanels, /*makeButtonSound=*/true);
  if (scheduled && PushNotificationsManager::Instance) {
    const auto save = [self = Ref<CalendarManager>(*this)] {
      if (self) self->SaveReminders();
    };
    PushNotificationsManager::Instance->RaiseNotifPremissionPopup(save, /*delay=*/0, /*conditioned=*/false,
                                                                  /*forced=*/false);
  }
  FadeOut(*_canvasGroupCalendar, [this] { AllowScrolling(true); });
}

void CalendarManager::ShowPanelAutosuggestion() {
  FadeIn(*_canvasGroupAutosuggestion, [this] { ShowHiddenObjects(true); });
}

void CalendarManager::ClosePanelAutosuggestion() {
  FadeOut(*_canvasGroupAutosuggestion, [] {});
}

void CalendarManager::FadeIn(ui::Group& panel, std::function<void()> then) {
  panel.SetTakesInput(false);
  panel.SetAlpha(0);
  panel.object().SetActive(true);
  panel.FadeTo(1, _fadeDuration).Then(*this, [&panel, then] {
    panel.SetTakesInput(true);
    then();
  });
}

void CalendarManager::FadeOut(ui::Group& panel, std::function<void()> then) {
  panel.SetTakesInput(false);
  panel.FadeTo(0, _fadeDuration).Then(*this, [&panel, then] {
    panel.object().SetActive(false);
    then();
  });
}

void CalendarManager::AllowScrolling(bool allowed) {
  for (const auto& area : _scrollRectExt) area->horizontal = allowed;
}

void CalendarManager::ShowHiddenObjects(bool shown) {
  for (const auto& hidden : _goToHide) {
    if (hidden->active() == shown) continue;
    hidden->SetActive(shown);
    if (ui::Group* group = hidden->Get<ui::Group>(); group && shown) FadeIn(*group, [] {});
  }
}

}  // namespace resonel

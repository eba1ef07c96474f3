/*
 * Gives the affirmation page its access to the messaging section of the live player record:
 * marking it changed, saving it, replanning notifications and wording the status line.
 */
#include "screens/reminders/reminder_record.h"

#include "cloud/cloud_manager.h"
#include "core/state/game_state.h"
#include "screens/reminders/push_notifications_manager.h"

namespace resonel::reminders {

Messaging& CurrentMessaging() { return GameState::Instance->PlayerData->messaging; }

void MarkMessagingChanged() {
  CurrentMessaging().oTimeStampUpdate();
  GameState::Instance->PlayerData->oTimeStampUpdate();
}

void SaveRecordLocally() {
  CloudManager::Instance->SavePlayerDataLocalSerialized(*GameState::Instance->PlayerData);
}

void ReplanNotifications() {
  if (PushNotificationsManager::Instance) PushNotificationsManager::Instance->ResetMessagesToDevice();
}

std::string NextReminderLine(bool switch_on) {
  const DateTime next = CurrentMessaging().DateTimeNextNotification();
  // Tested before the permission, so that a user with no reminder is asked to set one, not to
  // enable notifications. The minimum date means that no reminder is planned.
  if (!switch_on || next == DateTime::Min()) return "Set reminder for better self";
  const auto& notifications = PushNotificationsManager::Instance;
  if (!notifications || !notifications->IsNotificationPremissionAllowed()) {
    return "<color=green>Enable Notifications:</color> Don’t miss daily affirmations";
  }
  return next.Format("dddd, dd MMMM yyyy  HH:mm");
}

}  // namespace resonel::reminders

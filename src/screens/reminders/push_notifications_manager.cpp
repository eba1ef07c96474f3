#include "screens/reminders/push_notifications_manager.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "screens/reminders/reminder_record.h"
#include "screens/reminders/reminder_utilities.h"

namespace resonel {
namespace {

using namespace std::chrono_literals;
using platform::LocalNotification;
using platform::NotificationChannel;

constexpr const char* kPrompts[] = {
    "Who are you!?",      "5 seconds clear mind", "Breathe",
    "Take a deep breath", "Time for yourself",    "Sound healing works - only when you use it",
};

NotificationChannel ReminderChannel() {
  return {.id = "channel_id",
          .name = "Reminder Channel",
          .description = "Reminder notifications",
          .importance = NotificationChannel::Importance::High,
          .lights = true,
          .vibration = {500ms, 250ms, 250ms, 750ms},
          .lock_screen = NotificationChannel::LockScreen::Private};
}

LocalNotification WeeklyReminder(const std::string& affirmation, DateTime first) {
  return {.title = affirmation,
          .text = Random::Pick(kPrompts),
          .small_icon = "icon_s_3",
          .large_icon = "icon_l_1",
          .fire_time = first,
          .repeat_interval = std::chrono::weeks(1),
          .shows_timestamp = true,
          .shows_in_foreground = true};
}

}  // namespace

void PushNotificationsManager::OnCreate() { ClaimInstance(Instance, *this); }

void PushNotificationsManager::CheckMessagingStatus() {
  const bool active = reminders::CurrentMessaging().Active;
  Cancel();
  if (active) Send();
}

void PushNotificationsManager::Cancel() { Service<platform::Notifications>().CancelAll(); }

void PushNotificationsManager::Send() {
  Initialize();
  SendAndroid();
}

void PushNotificationsManager::SendAndroid() {
  auto& notifications = Service<platform::Notifications>();
  const NotificationChannel channel = ReminderChannel();
  notifications.RegisterChannel(channel);

  const Messaging& messaging = reminders::CurrentMessaging();
  const DateTime now = DateTime::Now();
  for (DateTime date : ReminderUtilities::GetWeekdays(messaging.ReminderDates())) {
    // One that is due at this very moment has been shown, but must come again.
    if (date <= now) date += std::chrono::weeks(1);
    Log::Info("*** SendAndroid notiff [{}]", date.ToString());
    notifications.Schedule(WeeklyReminder(messaging.Value, date), channel.id);
  }
}

void PushNotificationsManager::SendNotification(const std::string& title, const std::string& body,
                                                DateTime deliveryTime, std::optional<int> /*badge*/,
                                                bool /*reschedule*/, const std::string& channelId,
                                                const std::string& smallIcon,
                                                const std::string& largeIcon) const {
  if (Platform) Platform->Schedule({title, body, smallIcon, largeIcon, deliveryTime}, channelId);
}

}  // namespace resonel

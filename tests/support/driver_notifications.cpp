/*
 * Runs the platform's notification scheduler against a scripted host, so that tests decide the
 * permission and read what is scheduled.
 */
#include "platform/notifications/notification_scheduler.h"
#include "support/driver.h"
#include "support/scripted_notification_host.h"

namespace resonel {

using platform::NotificationPermission;
using platform::NotificationScheduler;

void Driver::ProvideNotifications() {
  notification_host_ = std::make_shared<ScriptedNotificationHost>();
  engine_.Provide<platform::Notifications>(
      std::make_shared<NotificationScheduler>(data_folder(), notification_host_));
}

// Needs ProvideNotifications first, which creates the host.
void Driver::SetPermission(bool allowed) {
  notification_host_->SetPermission(allowed ? NotificationPermission::Allowed
                                            : NotificationPermission::Denied);
}

const std::vector<platform::LocalNotification>& Driver::Notifications() {
  auto& scheduler = dynamic_cast<NotificationScheduler&>(Service<platform::Notifications>());
  // Comes before the list is read, so that the scheduler has dealt with what is due by now.
  scheduler.ShowDue();
  return scheduler.scheduled();
}

}  // namespace resonel

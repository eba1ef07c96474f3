#pragma once

#include <vector>

#include "platform/notifications/notifications.h"

namespace resonel::platform {

// What the NotificationScheduler needs of the system it runs on. No call blocks.
class NotificationHost {
 public:
  virtual ~NotificationHost() = default;

  // False when the system could not take it, so that it stays due. A host that shows later says true once it
  // has taken the notification in.
  virtual bool Show(const LocalNotification& notification) = 0;
  // Sees to it that the program looks for due notifications at these weekdays and times of day, in every
  // week, in place of those given before.
  virtual void WakeWeeklyAt(const std::vector<DateTime>& times) = 0;

  virtual PermissionRequest RequestPermission() = 0;
  virtual void OpenSettings() = 0;
};

}  // namespace resonel::platform

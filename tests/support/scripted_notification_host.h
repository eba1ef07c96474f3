#pragma once

#include "platform/notifications/notification_host.h"

namespace resonel {

// Records what a system would be asked to do, and answers with the permission it was given.
class ScriptedNotificationHost final : public platform::NotificationHost {
 public:
  std::vector<platform::LocalNotification> shown;
  std::vector<DateTime> wake_times;
  int settings_opened = 0;

  // Requests that are under way see it too.
  void SetPermission(platform::NotificationPermission permission) { *permission_ = permission; }

  bool can_show = true;  // false: as without a notification server

  bool Show(const platform::LocalNotification& notification) override {
    if (can_show) shown.push_back(notification);
    return can_show;
  }
  void WakeWeeklyAt(const std::vector<DateTime>& times) override { wake_times = times; }
  platform::PermissionRequest RequestPermission() override { return permission_; }
  void OpenSettings() override { ++settings_opened; }

 private:
  std::shared_ptr<platform::NotificationPermission> permission_ =
      std::make_shared<platform::NotificationPermission>(platform::NotificationPermission::Allowed);
};

}  // namespace resonel

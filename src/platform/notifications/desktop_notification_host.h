#pragma once

#include <filesystem>

#include "platform/notifications/notification_host.h"
#include "platform/notifications/systemd_timer.h"
#include "platform/system/worker.h"

namespace resonel::platform {

// Shows notifications through the desktop's daemon, and is woken by a systemd timer. A desktop asks for no
// permission. The destructor waits for what is under way.
class DesktopNotificationHost final : public NotificationHost {
 public:
  // `unit_folder` is where the user's systemd instance looks for units.
  DesktopNotificationHost(const std::filesystem::path& data_folder, const std::filesystem::path& unit_folder);

  void Show(const LocalNotification& notification) override;
  void WakeWeeklyAt(const std::vector<DateTime>& times) override;
  PermissionRequest RequestPermission() override;
  void OpenSettings() override;

 private:
  SystemdTimer timer_;
  Worker worker_;
};

}  // namespace resonel::platform

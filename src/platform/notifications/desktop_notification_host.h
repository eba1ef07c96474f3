#pragma once

#include <chrono>
#include <filesystem>

#include "platform/notifications/notification_host.h"
#include "platform/notifications/systemd_timer.h"
#include "platform/system/worker.h"

namespace resonel::platform {

// Shows notifications through the desktop's daemon, and is woken by a systemd timer. A desktop asks for no
// permission. The destructor waits for what is under way.
class DesktopNotificationHost final : public NotificationHost {
 public:
  // Whether Show hands the bubble to a thread of its own, so that a window never waits for the daemon, or
  // shows it at once and answers whether the daemon took it, as the windowless run wants.
  enum class Showing { InBackground, AtOnce };

  // `unit_folder` is where the user's systemd instance looks for units.
  DesktopNotificationHost(const std::filesystem::path& data_folder, const std::filesystem::path& unit_folder,
                          Showing showing = Showing::InBackground);
  ~DesktopNotificationHost() override;

  bool Show(const LocalNotification& notification) override;
  void WakeWeeklyAt(const std::vector<DateTime>& times) override;
  PermissionRequest RequestPermission() override;
  void OpenSettings() override;

  // Until every bubble shown at once has been clicked or closed, or `longest` has passed. A click on one
  // starts the app for this data folder, or brings a running one to the front.
  void WaitForClicks(std::chrono::seconds longest);

 private:
  struct Bubbles;

  Showing showing_;
  std::unique_ptr<Bubbles> bubbles_;
  SystemdTimer timer_;
  Worker worker_;
};

}  // namespace resonel::platform

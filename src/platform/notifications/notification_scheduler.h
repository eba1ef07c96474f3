#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "engine/scene/engine.h"
#include "platform/notifications/notification_host.h"

namespace resonel::platform {

// Notifications for a system that keeps no schedule of its own. This one lies in the data folder, and is
// looked at in every frame and whenever the host wakes the program.
class NotificationScheduler final : public Notifications, public System {
 public:
  NotificationScheduler(std::filesystem::path data_folder, std::shared_ptr<NotificationHost> host);

  void RegisterChannel(const NotificationChannel& channel) override { channels_.insert(channel.id); }
  void Schedule(const LocalNotification& notification, const std::string& channel_id) override;
  void CancelAll() override;
  PermissionRequest RequestPermission() override { return host_->RequestPermission(); }
  void OpenSettings() override { host_->OpenSettings(); }

  // Shows each occurrence once, even when several processes ask. Of those missed by more than an hour it
  // shows only the latest, so that a holiday does not end in a flood. Cheap while nothing is due. False when
  // the host could not show one: that one stays due, for the next call or the next process.
  bool ShowDue();

  const std::vector<LocalNotification>& scheduled() const { return schedule_; }

  void OnInput() override { ShowDue(); }
  // A re-plan is many calls in a row, so it is stored when the frame, or the pause, has made them all.
  void OnLayout() override { StoreChanges(); }
  void OnAppPause(bool) override { StoreChanges(); }

 private:
  void StoreChanges();
  // Moves the schedule past `now`, and gives the last occurrence of each entry that it moved.
  std::vector<LocalNotification> TakeDue(const DateTime& now);
  // Shows what is due and puts back, once, each occurrence that the host could not show.
  bool ShowTheDue(const DateTime& now);

  std::filesystem::path folder_;
  std::shared_ptr<NotificationHost> host_;
  std::set<std::string> channels_;
  std::vector<LocalNotification> schedule_;
  bool changed_ = false;  // the file is behind `schedule_`
  bool stored_ = true;    // false after a failed write: the file is not to be believed
};

}  // namespace resonel::platform

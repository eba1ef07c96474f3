#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/calendar/date_time.h"

namespace resonel::platform {

// A kind of notification. A system follows as many of these wishes as it can.
struct NotificationChannel {
  enum class Importance { None, Minimal, Low, Normal, High };
  enum class LockScreen { Secret = -1, Private, Public };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Normal;
  bool bypasses_do_not_disturb = false;
  bool shows_badge = false;
  bool lights = false;
  std::vector<std::chrono::milliseconds> vibration;
  LockScreen lock_screen = LockScreen::Private;
};

struct LocalNotification {
  std::string title;  // any text; it is shown as it is
  std::string text;
  std::string small_icon;
  std::string large_icon;
  // On the wall clock, so that it stays the same across a change of daylight saving.
  DateTime fire_time;
  std::chrono::weeks repeat_interval{0};  // 0 shows it once
  bool shows_timestamp = false;
  bool shows_in_foreground = false;
};

enum class NotificationPermission {
  NotRequested,
  Allowed,
  Denied,
  DeniedDontAskAgain,
  RequestPending,
  NotificationsBlockedForApp,
};

// The status of one request, which changes when the user answers.
using PermissionRequest = std::shared_ptr<const NotificationPermission>;

// Notifications that the device shows at their time, whether or not the app runs then.
class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // The channel must be registered. Without the permission the notification is dropped when it is due.
  virtual void Schedule(const LocalNotification& notification, const std::string& channel_id) = 0;
  // Leaves nothing behind on the device.
  virtual void CancelAll() = 0;

  // Asks the user, if the system still may.
  virtual PermissionRequest RequestPermission() = 0;
  virtual void OpenSettings() = 0;
};

}  // namespace resonel::platform

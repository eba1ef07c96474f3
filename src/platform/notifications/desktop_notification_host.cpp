#include "platform/notifications/desktop_notification_host.h"

#include <libnotify/notify.h>

#include "engine/base/log.h"
#include "platform/system/process.h"

namespace resonel::platform {
namespace {

constexpr char kAppName[] = "Resonel";
constexpr char kDesktopEntry[] = "resonel";

// The title becomes the summary, in which daemons read no markup, and which must not be empty.
void ShowOnDesktop(const LocalNotification& notification) {
  if (!notify_is_initted()) notify_init(kAppName);
  const g_autofree char* summary =
      g_utf8_make_valid(notification.title.empty() ? kAppName : notification.title.c_str(), -1);
  g_autoptr(GError) error = nullptr;
  NotifyNotification* bubble = notify_notification_new(summary, notification.text.c_str(), kDesktopEntry);
  notify_notification_set_hint(bubble, "desktop-entry", g_variant_new_string(kDesktopEntry));
  if (!notify_notification_show(bubble, &error)) {
    Log::Warning("A reminder could not be shown: {}", error ? error->message : "no reason was given");
  }
  g_object_unref(bubble);
}

bool Succeeds(const std::vector<std::string>& command) {
  try {
    return RunProcess(command).exit_code == 0;
  } catch (const std::system_error&) {
    return false;  // there is no such program
  }
}

}  // namespace

DesktopNotificationHost::DesktopNotificationHost(const std::filesystem::path& data_folder,
                                                 const std::filesystem::path& unit_folder)
    : timer_({std::filesystem::read_symlink("/proc/self/exe"), data_folder, unit_folder, Succeeds}) {}

void DesktopNotificationHost::Show(const LocalNotification& notification) {
  worker_.Post([notification] { ShowOnDesktop(notification); });
}

void DesktopNotificationHost::WakeWeeklyAt(const std::vector<DateTime>& times) {
  worker_.Post([this, times] { timer_.Set(times); });
}

PermissionRequest DesktopNotificationHost::RequestPermission() {
  return std::make_shared<NotificationPermission>(NotificationPermission::Allowed);
}

void DesktopNotificationHost::OpenSettings() {
  Log::Info("A desktop has no notification settings for one app.");
}

}  // namespace resonel::platform

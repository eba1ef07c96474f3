/*
 * Shows reminders as desktop bubbles through libnotify and has a systemd timer wake the program
 * for later ones. In the background, a bubble is made, shown and released on the worker, and
 * nobody waits for a click. Shown at once, a bubble is first handed to Bubbles, which holds its
 * reference and counts it as open until it closes. WaitForClicks then runs the main loop, which
 * delivers the clicks and closings, until that count is zero or the time is up.
 */
#include "platform/notifications/desktop_notification_host.h"

#include <libnotify/notify.h>

#include "engine/base/log.h"
#include "platform/system/process.h"

namespace resonel::platform {
namespace {

constexpr char kAppName[] = "Resonel";
constexpr char kDesktopEntry[] = "resonel";
// What a daemon calls when the bubble itself is clicked.
constexpr char kClickAction[] = "default";

std::filesystem::path ThisProgram() { return std::filesystem::read_symlink("/proc/self/exe"); }

// The title becomes the summary, in which daemons read no markup, and which must not be empty.
NotifyNotification* NewBubble(const LocalNotification& notification) {
  if (!notify_is_initted()) notify_init(kAppName);
  // An empty title gives way to the app's name, and invalid UTF-8 is replaced, since D-Bus strings
  // must be valid.
  const g_autofree char* summary =
      g_utf8_make_valid(notification.title.empty() ? kAppName : notification.title.c_str(), -1);
  NotifyNotification* bubble = notify_notification_new(summary, notification.text.c_str(), kDesktopEntry);
  notify_notification_set_hint(bubble, "desktop-entry", g_variant_new_string(kDesktopEntry));
  return bubble;
}

// Says whether the daemon took the bubble, which stays the caller's either way.
bool ShowOnDesktop(NotifyNotification* bubble) {
  g_autoptr(GError) error = nullptr;
  if (notify_notification_show(bubble, &error)) return true;
  Log::Warning("A reminder could not be shown: {}", error ? error->message : "no reason was given");
  return false;
}

// The timer runs its commands through this. A missing program counts as a failed command, so a
// system without systemctl is treated like one without a user instance.
bool Succeeds(const std::vector<std::string>& command) {
  try {
    return RunProcess(command).exit_code == 0;
  } catch (const std::system_error&) {
    return false;  // there is no such program
  }
}

}  // namespace

// The bubbles that wait for a click, on the main loop of the thread that showed them.
struct DesktopNotificationHost::Bubbles {
  explicit Bubbles(std::filesystem::path folder) : data_folder(std::move(folder)) {}
  // The callbacks hold a plain pointer to this object, so it must stay at one address.
  Bubbles(const Bubbles&) = delete;
  Bubbles& operator=(const Bubbles&) = delete;
  ~Bubbles() { g_main_loop_unref(loop); }

  std::filesystem::path data_folder;
  GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
  int open = 0;

  // Takes over the caller's reference, which either Closed or Forget gives back. It must run
  // before the bubble is shown, because the actions travel to the daemon with that request.
  void Watch(NotifyNotification* bubble) {
    notify_notification_add_action(bubble, kClickAction, "Open Resonel", NOTIFY_ACTION_CALLBACK(&Clicked),
                                   this, nullptr);
    g_signal_connect(bubble, "closed", G_CALLBACK(&Closed), this);
    ++open;
  }

  void Forget(NotifyNotification* bubble) {
    // Disconnected first, so that Closed cannot release and count the same bubble again.
    g_signal_handlers_disconnect_by_data(bubble, this);
    g_object_unref(bubble);
    --open;
  }

  static void Clicked(NotifyNotification* bubble, char*, void* self) {
    try {
      // Both finding the program and starting it can throw, and no exception may pass through the
      // C frames of GLib that called this.
      StartProcess({ThisProgram(), "--data-dir", static_cast<Bubbles*>(self)->data_folder});
    } catch (const std::system_error& error) {
      Log::Warning("Resonel could not be started: {}", error.what());
    }
    // The count is left alone here: closing the bubble brings the "closed" signal, and Closed does
    // the rest.
    notify_notification_close(bubble, nullptr);
  }

  static void Closed(NotifyNotification* bubble, void* self) {
    auto& bubbles = *static_cast<Bubbles*>(self);
    g_object_unref(bubble);
    if (--bubbles.open == 0) g_main_loop_quit(bubbles.loop);
  }
};

DesktopNotificationHost::DesktopNotificationHost(const std::filesystem::path& data_folder,
                                                 const std::filesystem::path& unit_folder, Showing showing)
    : showing_(showing),
      bubbles_(std::make_unique<Bubbles>(data_folder)),
      timer_({ThisProgram(), data_folder, unit_folder, Succeeds}) {}

// Defined here, where Bubbles is complete. The worker is declared last and so destroyed first,
// while the timer that its jobs use still exists.
DesktopNotificationHost::~DesktopNotificationHost() = default;

bool DesktopNotificationHost::Show(const LocalNotification& notification) {
  if (showing_ == Showing::InBackground) {
    // The job has its own copy, since the caller's notification may be gone when it runs. A
    // failure there is only logged.
    worker_.Post([notification] {
      NotifyNotification* bubble = NewBubble(notification);
      ShowOnDesktop(bubble);
      g_object_unref(bubble);
    });
    return true;
  }
  NotifyNotification* bubble = NewBubble(notification);
  bubbles_->Watch(bubble);
  if (ShowOnDesktop(bubble)) return true;
  bubbles_->Forget(bubble);
  return false;
}

void DesktopNotificationHost::WaitForClicks(std::chrono::seconds longest) {
  // With no bubble open, nothing would end the loop before the time-out.
  if (bubbles_->open == 0) return;
  const guint timeout = g_timeout_add_seconds(
      static_cast<guint>(longest.count()),
      [](void* loop) -> gboolean {
        g_main_loop_quit(static_cast<GMainLoop*>(loop));
        return G_SOURCE_REMOVE;
      },
      bubbles_->loop);
  g_main_loop_run(bubbles_->loop);
  if (bubbles_->open == 0) g_source_remove(timeout);  // else the time-out has removed itself
}

void DesktopNotificationHost::WakeWeeklyAt(const std::vector<DateTime>& times) {
  // Set waits for systemctl to finish, so it runs on the worker, the one thread that uses timer_
  // after construction.
  worker_.Post([this, times] { timer_.Set(times); });
}

PermissionRequest DesktopNotificationHost::RequestPermission() {
  return std::make_shared<NotificationPermission>(NotificationPermission::Allowed);
}

void DesktopNotificationHost::OpenSettings() {
  Log::Info("A desktop has no notification settings for one app.");
}

}  // namespace resonel::platform

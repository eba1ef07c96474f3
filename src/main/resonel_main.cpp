/*
 * Starts the program in one of two ways: a short run without a window that shows the reminders
 * that are due, or the app in its window. `main` reads the command line, picks the way and turns
 * the outcome into an exit code. The window run claims the data folder before it touches anything
 * in it, then builds the surface, engine and loop, fills in the services and runs until the loop
 * ends. Both ways share the data folder, its log and the schedule.
 */
#include <cstdlib>
#include <random>

#include "content/art/app_icon.h"
#include "content/scenes.h"
#include "engine/audio/speaker.h"
#include "engine/base/log.h"
#include "engine/text/fonts.h"
#include "main/application.h"
#include "main/command_line.h"
#include "main/data_folder.h"
#include "main/window_loop.h"
#include "platform/calendar/time_zone.h"
#include "platform/files/disk_file_system.h"
#include "platform/notifications/desktop_notification_host.h"
#include "platform/notifications/notification_scheduler.h"
#include "platform/system/desktop_activity.h"
#include "platform/system/desktop_device.h"

namespace resonel {
namespace {

constexpr glm::ivec2 kWindowSize{450, 975};
constexpr int kIconPixels = 64;

// How long the windowless run waits for a click on a reminder that the daemon keeps on the screen.
constexpr std::chrono::minutes kClickWait{2};

std::shared_ptr<platform::NotificationScheduler> DesktopNotifications(
    const std::filesystem::path& data_folder) {
  const auto host = std::make_shared<platform::DesktopNotificationHost>(data_folder, UserUnitFolder());
  return std::make_shared<platform::NotificationScheduler>(data_folder, host);
}

// The terminal hears only what the user must act on; the file keeps every step.
void KeepLog(const Invocation& invocation) {
  Log::KeepIn(invocation.configuration.data_folder / "resonel.log");
  if (!invocation.verbose) Log::PrintFrom(LogLevel::Error);
}

// What the timer starts. It touches the schedule alone, so it may run beside the app. False when a reminder
// could not be shown: it stays due for the next run.
bool ShowReminders(const Invocation& invocation) {
  const std::filesystem::path& data_folder = invocation.configuration.data_folder;
  const SystemTime time;
  // No frame is run on this engine; it is here for the services provided below.
  Engine engine(time, /*seed=*/0);
  engine.Provide<platform::FileSystem>(std::make_shared<platform::DiskFileSystem>());
  engine.Provide(platform::TimeZone::OfSystem());
  // Without a data folder there is no schedule, so the run counts as a success. It returns before
  // the log is opened, as that would lie in the same folder.
  if (!std::filesystem::exists(data_folder)) return true;
  // Beside the app's own lines, in the same file.
  KeepLog(invocation);
  Log::Info("The windowless run shows the reminders that are due");
  const auto host = std::make_shared<platform::DesktopNotificationHost>(
      data_folder, UserUnitFolder(), platform::DesktopNotificationHost::Showing::AtOnce);
  // The scheduler is gone after this line, while the host lives on for the wait below.
  const bool shown = platform::NotificationScheduler(data_folder, host).ShowDue();
  host->WaitForClicks(kClickWait);
  Log::Info("The windowless run ends: {}", shown ? "nothing is left due" : "a reminder stays due");
  return shown;
}

// This start once more, without the link that it has already followed.
std::vector<std::string> RestartCommand(std::span<char*> arguments, const std::string& link) {
  std::vector<std::string> command(arguments.begin(), arguments.end());
  if (!link.empty()) std::erase(command, link);
  return command;
}

void RunInWindow(const Invocation& invocation, std::shared_ptr<platform::Activity> activity) {
  const Configuration& configuration = invocation.configuration;
  WindowLoop::PrepareProcess();
  // Comes before any change to the folder, so that a second start, which gets no instance and
  // hands its link over, leaves the data and the log alone.
  auto instance = platform::SoleInstance::ClaimOrHandOver(configuration.data_folder, invocation.link);
  if (!instance) return;
  std::vector<std::string> moves;
  // A folder chosen with --data-dir is not filled from the earlier one.
  if (configuration.data_folder == DefaultDataFolder()) {
    moves = MoveEarlierData(EarlierDataFolder(), configuration.data_folder);
  }
  // Follows the move, so that folders just brought over are closed as well. The log opens only
  // after that: a new `resonel.log` made sooner would hold back the earlier one, since an entry
  // that exists is not replaced.
  KeepPrivate(configuration.data_folder);
  KeepLog(invocation);
  for (const std::string& move : moves) Log::Info("{}", move);

  text::PrepareFonts();
  render::WindowSurface surface("Resonel", kWindowSize);
  surface.SetIcon(content::AppIcon(kIconPixels));
  const SystemTime time;
  Engine engine(time, std::random_device()());
  // The loop refers to the engine, the surface and the instance. Declared after them, it is
  // destroyed before them.
  WindowLoop loop(engine, surface, *instance);

  const auto device = std::make_shared<platform::DesktopDevice>();
  device->launch_link = invocation.link;
  ProvideServices(engine, configuration, device);
  engine.Provide(std::move(activity));
  engine.Provide(std::make_shared<audio::Speaker>());
  const auto notifications = DesktopNotifications(configuration.data_folder);
  engine.Provide<platform::Notifications>(notifications);
  // The open app shows due reminders through the same call as the windowless run.
  loop.in_background.Add(*notifications, &platform::NotificationScheduler::ShowDue);

  // Last before the loop, when the services are all in place.
  StartApp(engine, content::kFirstScene);
  loop.Run();
}

}  // namespace
}  // namespace resonel

int main(int argc, char** argv) {
  using namespace resonel;
  try {
    const Invocation invocation = ReadCommandLine(argc, argv);
    if (invocation.exit_code) return *invocation.exit_code;
    // Printing starts here, ahead of KeepLog, which leaves the level alone in a verbose run.
    if (invocation.verbose) Log::PrintFrom(LogLevel::Info);
    if (invocation.show_reminders) {
      if (!ShowReminders(invocation)) {
        fmt::print(stderr, "resonel: a reminder could not be shown; it stays due for the next run.\n");
        return EXIT_FAILURE;
      }
    } else {
      // Made here and shared with the engine, so that it outlives the engine and can still be used
      // once the window run is over.
      const auto activity = std::make_shared<platform::DesktopActivity>();
      RunInWindow(invocation, activity);
      activity->KeepAlarm(RestartCommand({argv, argv + argc}, invocation.link));
    }
    return EXIT_SUCCESS;
  } catch (const ConfigurationError& error) {
    // Must stand before the general handler, which would catch this type too and end with 1
    // instead of 2.
    fmt::print(stderr, "resonel: {}\n", error.what());
    return kExitBadUsage;
  } catch (const std::exception& error) {
    fmt::print(stderr, "resonel: {}\n", error.what());
    return EXIT_FAILURE;
  }
}

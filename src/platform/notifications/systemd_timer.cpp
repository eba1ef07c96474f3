#include "platform/notifications/systemd_timer.h"

#include <fmt/ranges.h>

#include <set>

#include "engine/base/log.h"
#include "platform/crypto/crypto.h"
#include "platform/crypto/encoding.h"
#include "platform/files/disk_file_system.h"

namespace resonel::platform {
namespace {

constexpr size_t kFolderIdDigits = 12;

// One word of a unit's command line, whatever it holds.
std::string Quoted(const std::string& word) {
  std::string quoted = "\"";
  for (const unsigned char c : word) {
    if (c == '%') {
      quoted += "%%";
    } else if (c < ' ' || c > '~' || c == '"' || c == '\\') {
      quoted += fmt::format("\\x{:02x}", c);
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

std::string TimerUnit(const std::vector<DateTime>& times) {
  std::set<std::string> lines;
  for (const DateTime& time : times) lines.insert("OnCalendar=" + time.Format("ddd *-*-* HH:mm:ss"));
  return fmt::format(
      "[Unit]\nDescription=Resonel's reminders\n\n"
      "[Timer]\n{}\nAccuracySec=1s\nPersistent=true\n\n"
      "[Install]\nWantedBy=timers.target\n",
      fmt::join(lines, "\n"));
}

}  // namespace

SystemdTimer::SystemdTimer(Setup setup) : setup_(std::move(setup)) {
  setup_.data_folder = std::filesystem::weakly_canonical(std::filesystem::absolute(setup_.data_folder));
  const std::string name =
      "resonel-reminders-" + ToHex(Sha256(setup_.data_folder.string())).substr(0, kFolderIdDigits);
  service_file_ = setup_.unit_folder / (name + ".service");
  timer_file_ = setup_.unit_folder / (name + ".timer");
}

void SystemdTimer::Set(const std::vector<DateTime>& times) {
  if (times.empty()) return Remove();
  const std::string unit = TimerUnit(times);
  if (unit != installed_ && Available()) Install(unit);
}

// The shell gets the paths as arguments, never inside its script. When the program or the data folder is
// gone, nothing is left to remind of, and the timer takes itself away. The colon keeps systemd from expanding
// a dollar sign, and KillMode lets an app that a click on a reminder started outlive the run. A run that
// could not show a reminder is tried again soon, for half an hour, while the reminder is still fresh.
std::string SystemdTimer::ServiceUnit() const {
  const std::string script = fmt::format(
      R"(if [ -x "$0" ] && [ -d "$1" ]; then exec "$0" {} --data-dir "$1"; fi; )"
      R"(systemctl --user disable --now "$2"; rm -f -- "$3" "$4"; systemctl --user daemon-reload)",
      kWindowlessOption);
  const std::vector<std::string> command{
      "/bin/sh",   "-c",         script, setup_.program, setup_.data_folder, timer_file_.filename(),
      timer_file_, service_file_};
  std::vector<std::string> words;
  for (const std::string& word : command) words.push_back(Quoted(word));
  return fmt::format(
      "[Unit]\nDescription=Show Resonel's due reminders\nStartLimitIntervalSec=1h\nStartLimitBurst=6\n\n"
      "[Service]\nType=oneshot\nKillMode=process\nRestart=on-failure\nRestartSec=5min\nExecStart=:{}\n",
      fmt::join(words, " "));
}

void SystemdTimer::Install(const std::string& timer_unit) {
  DiskFileSystem disk;
  disk.Replace(service_file_, ServiceUnit(), FileMode::Shared);
  disk.Replace(timer_file_, timer_unit, FileMode::Shared);
  const std::string timer = timer_file_.filename();
  const bool running =
      Control({"daemon-reload"}) && Control({"enable", timer}) && Control({"restart", timer});
  installed_ = running ? timer_unit : "";
  if (!running) Log::Warning("systemd did not start {}: reminders show only while Resonel runs.", timer);
}

void SystemdTimer::Remove() {
  installed_.clear();
  DiskFileSystem disk;
  if (!disk.Exists(timer_file_) && !disk.Exists(service_file_)) return;
  Control({"disable", "--now", timer_file_.filename()});
  disk.Remove(timer_file_);
  disk.Remove(service_file_);
  Control({"daemon-reload"});
}

bool SystemdTimer::Available() {
  if (!available_) {
    available_ = Control({"show-environment"});
    if (!*available_)
      Log::Warning("There is no systemd user instance: reminders show only while Resonel runs.");
  }
  return *available_;
}

bool SystemdTimer::Control(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), {"systemctl", "--user"});
  return setup_.run(arguments);
}

}  // namespace resonel::platform

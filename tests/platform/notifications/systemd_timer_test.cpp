#include "platform/notifications/systemd_timer.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "platform/files/disk_file_system.h"
#include "platform/system/process.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace resonel::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

class SystemdTimerTest : public testing::Test {
 protected:
  // Each call gives a fresh object, as a later run of the program would have. It shares the units
  // folder and the command list with earlier ones, and must not outlive the fixture that its
  // callback points to.
  SystemdTimer Timer(const std::filesystem::path& data_folder) {
    return SystemdTimer({"/opt/my apps/resonel", data_folder, units.path(), [this](const auto& command) {
                           commands.push_back(fmt::to_string(fmt::join(command, " ")));
                           return systemd_runs;
                         }});
  }

  // Returns the first file with this extension, or an empty string if there is none, so it suits
  // tests with a single timer installed.
  std::string Unit(const std::string& extension) const {
    for (const auto& file : disk.List(units.path())) {
      if (file.extension() == extension) return *disk.Read(file);
    }
    return {};
  }

  const DateTime monday{2026, 5, 4, 8}, sunday{2026, 5, 10, 20, 30};
  DiskFileSystem disk;
  TemporaryFolder units;
  LogCapture log;
  std::vector<std::string> commands;
  bool systemd_runs = true;
};

TEST_F(SystemdTimerTest, InstallsWeeklyTimesOnceAndRemovesThemInALaterRun) {
  SystemdTimer timer = Timer("/data");
  // The times arrive out of order and with a duplicate. The file must list them sorted and once.
  timer.Set({sunday, monday, monday});
  // The "]" before and the "Acc" after leave no room for a further OnCalendar line.
  EXPECT_THAT(Unit(".timer"),
              HasSubstr("]\nOnCalendar=Mon *-*-* 08:00:00\nOnCalendar=Sun *-*-* 20:30:00\nAcc"));
  EXPECT_THAT(commands, ElementsAre("systemctl --user show-environment", "systemctl --user daemon-reload",
                                    MatchesRegex("systemctl --user enable resonel-reminders-\\w+\\.timer"),
                                    HasSubstr("restart")));
  commands.clear();
  // A week later, Monday at 08:00 is still the same weekly time, and the order of the times does
  // not count. Nothing changes, so no command may run.
  timer.Set({monday + std::chrono::weeks(1), sunday});
  // A different data folder has its own units, so clearing its times must leave those of /data
  // alone.
  Timer("/other-data").Set({});
  EXPECT_THAT(commands, IsEmpty());

  Timer("/data").Set({});
  EXPECT_THAT(disk.List(units.path()), IsEmpty());
  EXPECT_THAT(commands, ElementsAre(HasSubstr("disable --now"), HasSubstr("daemon-reload")));
}

// The words of the service's command as systemd reads them: each in double quotes, with C escapes and %%.
std::vector<std::string> CommandOf(const std::string& service) {
  // Skips the 11 characters of "ExecStart=:". The colon tells systemd not to replace variables, so
  // a "$HOME" in a path stays as it is.
  const std::string line = service.substr(service.find("ExecStart=:") + 11);
  std::vector<std::string> words;
  for (size_t i = 0; i < line.size() && line[i] != '\n'; ++i) {
    if (line[i] == ' ') continue;
    std::string word;
    // Starts behind the opening quote and stops at the next one. A quote that belongs to the word
    // must therefore be written as an escape.
    for (++i; line[i] != '"'; ++i) {
      if (line[i] == '\\') {
        // An escape has the form \xHH. For \x22 the digits start two places after the backslash
        // and give 34, the double quote. Adding 3, and 1 more by the loop, passes all four
        // characters.
        word += static_cast<char>(std::stoi(line.substr(i + 2, 2), nullptr, 16));
        i += 3;
      } else {
        word += line[i];
        // A percent sign is doubled in unit files, so the second one is skipped.
        if (line[i] == '%') ++i;
      }
    }
    words.push_back(word);
  }
  return words;
}

// Writes an executable script.
void Script(const std::filesystem::path& file, const std::string& body) {
  DiskFileSystem().Replace(file, "#!/bin/sh\n" + body + "\n");
  std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

// The service runs the program for its folder while both are there, and otherwise takes the timer away. A
// path cannot change what it runs.
TEST_F(SystemdTimerTest, TheServiceShowsTheRemindersOrRemovesItsTimer) {
  TemporaryFolder root;
  const auto program = root.path() / "resonel", bin = root.path() / "bin";
  // The name holds a quote, a backslash, a percent sign, a variable and a line break. Written raw,
  // the part after the break would be a setting of its own in the service file.
  const auto data = root.path() / "a \"b\"\\%h$HOME\nExecStart=x";
  std::filesystem::create_directories(bin);
  // Leaves its arguments in the file "ran" next to itself, each followed by a bar, so that the
  // test can see where one ends.
  Script(program, R"(printf '%s|' "$@" > "$(dirname "$0")/ran")");
  // Appends, because the removal calls systemctl twice and both calls have to show up.
  Script(bin / "systemctl", R"(printf '%s|' "$@" >> "$(dirname "$0")/../systemctl")");

  const struct {
    const char* gone;
    bool removed;
  } cases[] = {{"", false}, {"program", true}, {"data", true}};
  for (const auto& [gone, removed] : cases) {
    SCOPED_TRACE(gone);
    std::filesystem::create_directories(data);
    SystemdTimer({program, data, units.path(), [](const auto&) { return true; }}).Set({monday});
    std::vector<std::string> command = CommandOf(Unit(".service"));
    // Moved and not deleted, so that the end of the round can put it back for the next case.
    if (std::string_view(gone) == "program") std::filesystem::rename(program, root.path() / "moved");
    if (std::string_view(gone) == "data") std::filesystem::remove_all(data);
    // With bin first in the PATH, the command finds the script above instead of the real
    // systemctl.
    command.insert(command.begin(), {"env", "PATH=" + bin.string() + ":/usr/bin:/bin"});
    EXPECT_EQ(RunProcess(command).exit_code, 0);

    // A file that was never written reads as an empty optional, which is how the checks below tell
    // that something did not run.
    const auto ran = disk.Read(root.path() / "ran"), systemctl = disk.Read(root.path() / "systemctl");
    if (removed) {
      EXPECT_FALSE(ran);
      EXPECT_THAT(disk.List(units.path()), IsEmpty());
      EXPECT_THAT(systemctl.value_or(""),
                  MatchesRegex("--user\\|disable\\|--now\\|resonel-reminders-\\w+\\.timer\\|"
                               "--user\\|daemon-reload\\|"));
    } else {
      EXPECT_EQ(ran, "--show-reminders|--data-dir|" + data.string() + "|");
      EXPECT_EQ(disk.List(units.path()).size(), 2u);
      EXPECT_FALSE(systemctl);
    }
    // Left in place, these files would make the next case see the calls of this one.
    for (const char* left : {"ran", "systemctl"}) std::filesystem::remove(root.path() / left);
    if (std::filesystem::exists(root.path() / "moved"))
      std::filesystem::rename(root.path() / "moved", program);
  }
}

TEST_F(SystemdTimerTest, SaysOnceThatThereIsNoSystemdAndWritesNothing) {
  systemd_runs = false;
  SystemdTimer timer = Timer("/data");
  timer.Set({monday});
  timer.Set({sunday});
  // Both calls meet a missing systemd, but the message comes once for the same timer object.
  EXPECT_EQ(log.Count("only while Resonel runs"), 1);
  EXPECT_THAT(disk.List(units.path()), IsEmpty());
}

}  // namespace
}  // namespace resonel::platform

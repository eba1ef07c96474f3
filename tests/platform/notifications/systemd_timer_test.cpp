#include "platform/notifications/systemd_timer.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "platform/files/disk_file_system.h"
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
  SystemdTimer Timer(const std::filesystem::path& data_folder) {
    return SystemdTimer({"/opt/my apps/resonel", data_folder, units.path(), [this](const auto& command) {
                           commands.push_back(fmt::to_string(fmt::join(command, " ")));
                           return systemd_runs;
                         }});
  }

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
  timer.Set({sunday, monday, monday});
  EXPECT_THAT(Unit(".timer"),
              HasSubstr("]\nOnCalendar=Mon *-*-* 08:00:00\nOnCalendar=Sun *-*-* 20:30:00\nAcc"));
  EXPECT_THAT(commands, ElementsAre("systemctl --user show-environment", "systemctl --user daemon-reload",
                                    MatchesRegex("systemctl --user enable resonel-reminders-\\w+\\.timer"),
                                    HasSubstr("restart")));
  commands.clear();
  timer.Set({monday + std::chrono::weeks(1), sunday});
  Timer("/other-data").Set({});
  EXPECT_THAT(commands, IsEmpty());

  Timer("/data").Set({});
  EXPECT_THAT(disk.List(units.path()), IsEmpty());
  EXPECT_THAT(commands, ElementsAre(HasSubstr("disable --now"), HasSubstr("daemon-reload")));
}

TEST_F(SystemdTimerTest, APathCannotChangeTheUnit) {
  Timer("/a \"b\"\\%h$HOME\nExecStart=x").Set({monday});
  EXPECT_THAT(Unit(".service"), testing::EndsWith(R"(ExecStart=:"/opt/my apps/resonel" --show-reminders )"
                                                  R"(--data-dir "/a \x22b\x22\x5c%%h$HOME\x0aExecStart=x")"
                                                  "\n"));
}

TEST_F(SystemdTimerTest, SaysOnceThatThereIsNoSystemdAndWritesNothing) {
  systemd_runs = false;
  SystemdTimer timer = Timer("/data");
  timer.Set({monday});
  timer.Set({sunday});
  EXPECT_EQ(log.Count("only while Resonel runs"), 1);
  EXPECT_THAT(disk.List(units.path()), IsEmpty());
}

}  // namespace
}  // namespace resonel::platform

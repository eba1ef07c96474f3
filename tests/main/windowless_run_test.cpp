/*
 * Runs the built program as a child process with --show-reminders and checks that it ends with
 * code 0 and adds its own lines to the log.
 */
#include <gmock/gmock.h>

#include "platform/files/disk_file_system.h"
#include "support/child_process.h"

namespace resonel {
namespace {

using testing::HasSubstr;

TEST(WindowlessRun, TheRemindersRunKeepsItsLinesInTheLog) {
  const TemporaryFolder data;
  // A line that is already there shows whether the run appends to the log or starts it anew.
  platform::DiskFileSystem().Replace(data.path() / "resonel.log", "a line of the app\n");
  ChildProcess run(
      {BuiltProgram("resonel").string(), "--show-reminders", "--data-dir", data.path().string()});
  EXPECT_EQ(run.Stop(0), 0) << run.Output();
  const std::string log = platform::DiskFileSystem().Read(data.path() / "resonel.log").value_or("");
  EXPECT_THAT(log, HasSubstr("a line of the app\n"));
  EXPECT_THAT(log, HasSubstr("Info: The windowless run shows the reminders that are due\n"));
  EXPECT_THAT(log, HasSubstr("Info: The windowless run ends: nothing is left due\n"));
}

}  // namespace
}  // namespace resonel

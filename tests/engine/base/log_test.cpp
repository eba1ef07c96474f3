/*
 * Checks what the log writes to its file and to the terminal, which have separate rules: the file
 * takes every level, the terminal only those from a chosen level on. The log is global, so each
 * test sets it up through static calls and the fixture puts it back afterwards. The tests read the
 * files back from a temporary folder and capture stderr for the terminal.
 */
#include "engine/base/log.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "support/temporary_folder.h"

namespace resonel {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// A file that cannot be opened reads as an empty text, so a missing log fails the matchers and
// throws nothing.
std::string Read(const std::filesystem::path& file) {
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

class LogFileTest : public testing::Test {
 protected:
  ~LogFileTest() override {
    // This body runs before the members go, so the log has let go of its file by the time the
    // temporary folder is removed.
    Log::KeepIn({});
    Log::PrintFrom(LogLevel::Warning);
  }

  // What the lines put on the terminal.
  template <typename Lines>
  std::string Printed(Lines&& lines) {
    // Everything written to stderr is held back until the matching Get call, so the lines must not
    // throw in between.
    testing::internal::CaptureStderr();
    lines();
    return testing::internal::GetCapturedStderr();
  }

  TemporaryFolder folder_;
  const std::filesystem::path file_ = folder_.path() / "logs" / "resonel.log";
  const std::filesystem::path old_ = folder_.path() / "logs" / "resonel.old.log";
};

TEST_F(LogFileTest, TheFileKeepsEveryLevelAndTheTerminalOnlyThePrintedOnes) {
  Log::PrintFrom(LogLevel::Error);
  Log::KeepIn(file_);
  const std::string printed = Printed([] {
    Log::Info("a step [{}]", 1);
    Log::Warning("InsertOnboardingHistoryRecord IsInitialized:[False]");
    Log::Error("The settings could not be saved: the disk is full");
  });

  EXPECT_EQ(printed, "Error: The settings could not be saved: the disk is full\n");
  // The anchors make the three lines the whole content of the file. The folder "logs" was not
  // there before, so the log has to create it.
  EXPECT_THAT(Read(file_), ContainsRegex("^[0-9-]+ [0-9:.]+ Info: a step \\[1\\]\n"
                                         "[0-9-]+ [0-9:.]+ Warning: InsertOnboardingHistoryRecord "
                                         "IsInitialized:\\[False\\]\n"
                                         "[0-9-]+ [0-9:.]+ Error: The settings could not be saved: the disk "
                                         "is full\n$"));
}

TEST_F(LogFileTest, AFullFileMakesWayForANewOneAndKeepsOnePredecessor) {
  std::filesystem::create_directories(file_.parent_path());
  // With its line break this is 1048577 bytes, one more than 1 << 20, so the log must move the
  // file aside before it writes its own first line.
  std::ofstream(file_) << std::string(1 << 20, 'x') << '\n';
  Log::PrintFrom(LogLevel::Exception);
  Log::KeepIn(file_);
  Log::Warning("after the start");
  EXPECT_EQ(std::filesystem::file_size(old_), (1 << 20) + 1);
  EXPECT_THAT(Read(file_), AllOf(HasSubstr("Warning: after the start\n"), Not(HasSubstr("xx"))));

  const std::string line(1000, 'y');
  // 1100 lines of at least 1000 characters exceed 1048576 bytes once but not twice. The file is
  // therefore replaced a single time, and the predecessor full of x gives way to the one that
  // starts with the warning.
  for (int i = 0; i < 1100; ++i) Log::Info("{}", line);
  Log::Info("the newest line");
  EXPECT_THAT(Read(old_), AllOf(HasSubstr("Warning: after the start\n"), Not(HasSubstr("xx"))));
  EXPECT_THAT(Read(file_), AllOf(HasSubstr("Info: the newest line\n"), Not(HasSubstr("after the start"))));
  EXPECT_LT(std::filesystem::file_size(file_), 1 << 20);
}

TEST_F(LogFileTest, ErasingTakesTheFileAndItsPredecessorAndLaterLinesGoOn) {
  std::filesystem::create_directories(file_.parent_path());
  std::ofstream(old_) << "Info: signed in as ada@example.org\n";
  Log::PrintFrom(LogLevel::Exception);
  Log::KeepIn(file_);
  Log::Info("signed in as ada@example.org");
  Log::EraseKept();
  Log::Info("after the deletion");
  EXPECT_FALSE(std::filesystem::exists(old_));
  EXPECT_THAT(Read(file_), AllOf(HasSubstr("after the deletion"), Not(HasSubstr("ada@"))));
}

TEST_F(LogFileTest, AFileThatCannotBeWrittenIsNamedOnceAndTheTerminalGoesOn) {
  // A plain file with the folder's name makes it impossible to create anything below it.
  std::ofstream(folder_.path() / "logs") << "a file where the folder would be";
  const std::string printed = Printed([this] {
    Log::KeepIn(file_);
    Log::Warning("first");
    Log::Warning("second");
  });
  EXPECT_EQ(printed,
            fmt::format("resonel: the log cannot be written to {}\nWarning: first\nWarning: second\n",
                        file_.string()));
}

}  // namespace
}  // namespace resonel

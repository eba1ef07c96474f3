/*
 * Checks that replacing a file is all or nothing, by making a file system fail at one step after
 * another, and that the real one keeps bytes, permissions and unreadable copies as promised. Each
 * test works in a temporary folder of its own.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "support/faulty_file_system.h"
#include "support/temporary_folder.h"

namespace resonel::platform {
namespace {

using Fault = FaultyFileSystem::Fault;
using testing::AnyOf;

TEST(FileSystem, AReplacementInterruptedAtAnyStepLeavesTheOldOrTheNewBytes) {
  for (const Fault fault : {Fault::Error, Fault::PowerCut, Fault::PowerCutLosingRenames}) {
    // There is no upper bound because the number of steps is not known here. The loop ends when a
    // replacement completes before reaching the armed step.
    for (int step = 0;; ++step) {
      SCOPED_TRACE(testing::Message() << "fault " << static_cast<int>(fault) << ", step " << step);
      const TemporaryFolder folder;
      const auto file = folder.path() / "record";
      FaultyFileSystem files;
      files.Replace(file, "the old bytes");

      files.Arm(fault, step);
      try {
        files.Replace(file, "the new bytes");
        ASSERT_FALSE(files.struck()) << "a failure passed for success";
        // Success at step 0 would mean that no fault was ever tried.
        ASSERT_GT(step, 0);
        // A replacement that reported success must also outlast a loss of power.
        files.CutPower();
        EXPECT_EQ(files.Read(file), "the new bytes");
        break;
      } catch (const std::system_error&) {
        EXPECT_THAT(files.Read(file), AnyOf("the old bytes", "the new bytes"));
      }
      // After a plain error the program runs on and has to clear away its temporary file. After a
      // power cut, leftovers are tolerated, but they must not hinder the next replacement.
      if (fault == Fault::Error) {
        EXPECT_THAT(files.List(folder.path()), testing::ElementsAre(file));
      }

      files.Recover();
      files.Replace(file, "next");
      EXPECT_EQ(files.Read(file), "next");
    }
  }
}

TEST(FileSystem, KeepsAnyBytesInPrivateFiles) {
  const TemporaryFolder folder;
  const auto file = folder.path() / "new folder" / "file";
  // Zero bytes would be lost if the content were handled as a C string anywhere.
  const std::string bytes(200'000, '\0');
  DiskFileSystem files;
  EXPECT_EQ(files.Read(file), std::nullopt);

  files.Replace(file, bytes);
  files.Append(file, "end");
  EXPECT_TRUE(files.Read(file) == bytes + "end");
  EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600));

  files.Remove(file);
  // Removing a file that is already gone is not an error.
  files.Remove(file);
  EXPECT_FALSE(files.Exists(file));
}

TEST(FileSystem, KeepsTheFirstUnreadableCopiesAndTheLatest) {
  const TemporaryFolder folder;
  const auto file = folder.path() / "record";
  DiskFileSystem files;
  // Of 12 copies 10 remain: the first nine keep their places, while the last place is overwritten
  // by 10, 11 and finally 12. The names are sorted as text, which puts "copy 12" before "copy 2".
  for (int copy = 1; copy <= FileSystem::kMostUnreadable + 2; ++copy) {
    files.KeepUnreadable(file, "copy " + std::to_string(copy));
  }
  std::vector<std::string> kept;
  for (const auto& path : files.List(folder.path())) kept.push_back(files.Read(path).value());
  std::ranges::sort(kept);
  EXPECT_THAT(kept, testing::ElementsAre("copy 1", "copy 12", "copy 2", "copy 3", "copy 4", "copy 5",
                                         "copy 6", "copy 7", "copy 8", "copy 9"));
  EXPECT_EQ(files.Read(folder.path() / "record.unreadable"), "copy 1");
  EXPECT_EQ(files.Read(folder.path() / "record.unreadable.2"), "copy 2");

  files.Replace(file, "the file");
  files.RemoveUnreadable(file);
  EXPECT_THAT(files.List(folder.path()), testing::ElementsAre(file));
}

TEST(FileSystem, ReportsFailuresWithThePath) {
  const TemporaryFolder folder;
  DiskFileSystem files;
  // A folder exists but cannot be read as a file, so this must throw and not give nullopt as for a
  // missing file.
  EXPECT_THROW(files.Read(folder.path()), std::system_error);
  // On Linux this device can be opened, but every write to it fails for lack of space.
  EXPECT_THAT([&] { files.Append("/dev/full", "x"); },
              testing::ThrowsMessage<std::system_error>(testing::HasSubstr("/dev/full")));
}

}  // namespace
}  // namespace resonel::platform

/*
 * Checks where the app keeps its data, how data from the earlier folder is moved there, and that
 * the folders are open to their owner alone. The move tests fill the earlier folder, call
 * MoveEarlierData and compare both sides by reading the real files. The fixture's paths lie in a
 * temporary home, so each test begins without either folder.
 */
#include "main/data_folder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "platform/files/disk_file_system.h"
#include "platform/system/descriptor.h"
#include "platform/system/sole_instance.h"
#include "support/temporary_folder.h"

namespace resonel {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

class DataFolder : public testing::Test {
 protected:
  // What an earlier version kept in the folder that an install into ~/.local shares.
  void FillEarlier(bool with_resources) {
    files.Replace(earlier / "playerdata.dat", "record");
    files.Replace(earlier / "settings.json", "{}");
    files.Replace(earlier / "client" / "store.db", "store");
    if (with_resources)
      files.Replace(earlier / "Resources" / "commit.txt", "abc", platform::FileMode::Shared);
  }
  std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::path& path : files.List(folder)) names.push_back(path.filename());
    return names;
  }
  static fs::perms Mode(const fs::path& path) { return fs::status(path).permissions(); }

  // Must stay ahead of the two paths below, which are built from it: members are initialised in
  // the order of their declaration.
  TemporaryFolder home;
  const fs::path earlier = home.path() / "share" / "resonel";
  const fs::path data = home.path() / "share" / "resonel-data";
  platform::DiskFileSystem files;
};

TEST_F(DataFolder, LiesApartFromWhereAnInstallPutsTheProgramsFiles) {
  const char* before = std::getenv("XDG_DATA_HOME");
  setenv("XDG_DATA_HOME", "/home/ana/.local/share", 1);
  EXPECT_EQ(DefaultDataFolder(), "/home/ana/.local/share/resonel-data");
  EXPECT_EQ(EarlierDataFolder(), "/home/ana/.local/share/resonel");
  before ? setenv("XDG_DATA_HOME", before, 1) : unsetenv("XDG_DATA_HOME");
}

TEST_F(DataFolder, TheDataOfAnEarlierVersionMovesAndTheProgramsFilesStay) {
  for (const bool with_resources : {true, false}) {
    SCOPED_TRACE(with_resources);
    FillEarlier(with_resources);
    // One message for each entry moved from the top of the folder: client counts once, together
    // with the store.db inside it.
    EXPECT_THAT(MoveEarlierData(earlier, data), testing::SizeIs(3));
    EXPECT_THAT(Names(data), ElementsAre("client", "playerdata.dat", "settings.json"));
    EXPECT_EQ(files.Read(data / "client" / "store.db"), "store");
    if (with_resources) {
      EXPECT_THAT(Names(earlier), ElementsAre("Resources"));
    } else {
      EXPECT_FALSE(fs::exists(earlier)) << "an emptied folder goes";
    }
    // Both folders go so that the second round does not find the files of the first, which would
    // stay where they are instead of being overwritten.
    files.Remove(data);
    files.Remove(earlier);
  }
}

TEST_F(DataFolder, AMoveCutShortIsFinishedAndNothingIsOverwritten) {
  FillEarlier(/*with_resources=*/true);
  // Stands for a move that was interrupted after this file. The older copy must stay behind and be
  // reported, while the remaining entries still move.
  files.Replace(data / "playerdata.dat", "newer record");
  const std::vector<std::string> told = MoveEarlierData(earlier, data);
  EXPECT_THAT(told, testing::Contains(testing::HasSubstr("playerdata.dat stays in")));
  EXPECT_EQ(files.Read(data / "playerdata.dat"), "newer record");
  EXPECT_EQ(files.Read(earlier / "playerdata.dat"), "record");
  EXPECT_EQ(files.Read(data / "settings.json"), "{}");
}

TEST_F(DataFolder, NothingMovesFromUnderAnAppThatRuns) {
  FillEarlier(/*with_resources=*/false);
  // The lock is held on the folder itself. As flock locks belong to the open file description, a
  // second open of the folder conflicts even within this process, so no other process is needed to
  // play the running app.
  const platform::Descriptor running(open(earlier.c_str(), O_RDONLY | O_DIRECTORY));
  ASSERT_EQ(flock(running.get(), LOCK_EX | LOCK_NB), 0);
  EXPECT_THAT(MoveEarlierData(earlier, data), IsEmpty());
  EXPECT_FALSE(fs::exists(data));
}

TEST_F(DataFolder, TheFolderAndItsFoldersAreTheOwnersAloneWhoeverMadeThem) {
  // With this mask, folders made by an ordinary call get mode 0755, so the private modes checked
  // below cannot come from a strict mask in the environment. The mask applies to the whole process
  // and is therefore put back before the checks.
  const mode_t mask = umask(022);
  fs::create_directories(data / "backend");
  fs::permissions(data, fs::perms(0755));
  // Kept in a variable so that the claim lasts while the folders are made.
  auto instance = platform::SoleInstance::ClaimOrHandOver(data, "");
  KeepPrivate(data);
  files.Replace(data / "client" / "store", "x");
  platform::CreatePrivateFolders(data / "analytics" / "later");
  umask(mask);
  for (const char* folder : {"", "backend", "client", "analytics", "analytics/later"}) {
    EXPECT_EQ(Mode(data / folder), fs::perms::owner_all) << folder;
  }
}

}  // namespace
}  // namespace resonel

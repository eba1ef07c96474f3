/*
 * Checks that typed settings survive from one run to the next as a JSON file, and what happens
 * when that file cannot be read or written. Open makes a new Settings on the same path, which
 * plays the next run, and the file system beneath can be told to fail.
 */
#include "platform/settings/settings.h"

#include <gmock/gmock.h>

#include "support/faulty_file_system.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"
#include "support/unprivileged.h"

namespace resonel::platform {
namespace {

class SettingsTest : public testing::Test {
 protected:
  Settings Open() { return Settings(files, file); }

  LogCapture log;
  TemporaryFolder folder;
  std::filesystem::path file = folder.path() / "settings.json";
  std::shared_ptr<FaultyFileSystem> files = std::make_shared<FaultyFileSystem>();
};

TEST_F(SettingsTest, KeepsTypedValuesForTheNextRun) {
  Settings first = Open();
  first.SetInt("int", -3);
  first.SetFloat("float", 0.7f);
  first.SetString("text", "it's");
  first.Save();
  // The float is written with as few digits as it needs, as 0.7 and not as 0.699999988, and still
  // reads back as the same float below.
  EXPECT_EQ(files->Read(file), "{\"int\":-3,\"float\":0.7,\"text\":\"it's\"}\n");

  const Settings next = Open();
  EXPECT_EQ(next.GetInt("int", 0), -3);
  EXPECT_EQ(next.GetFloat("float", 0), 0.7f);
  EXPECT_EQ(next.GetString("text", ""), "it's");
  // A value of another kind counts as missing and gives the fallback.
  EXPECT_EQ(next.GetInt("text", 9), 9);
  EXPECT_EQ(next.GetString("missing", "fallback"), "fallback");
}

TEST_F(SettingsTest, TakesTheFallbackForANumberOutOfRange) {
  // 2147483648 is one more than a 32-bit int can hold, and 1e300 is far beyond the largest float,
  // about 3.4e38.
  files->Replace(file, R"({"int":2147483648,"float":1e300})");
  EXPECT_EQ(Open().GetInt("int", 1), 1);
  EXPECT_EQ(Open().GetFloat("float", 0.5f), 0.5f);
}

TEST_F(SettingsTest, WritesOnlyChangesAndTriesAFailedSaveAgain) {
  Settings settings = Open();
  settings.SetInt("timer", 60);
  settings.Save();

  files->Arm(FaultyFileSystem::Fault::Error, 0);
  settings.SetInt("timer", 60);
  settings.Save();
  // Setting 60 again is no change, so the armed fault is still waiting. It strikes at the save of
  // 120 below.
  EXPECT_FALSE(files->struck());

  settings.SetInt("timer", 120);
  settings.Save();
  EXPECT_EQ(log.TakeErrors().size(), 1u);
  // The failed save must leave the earlier file whole.
  EXPECT_EQ(Open().GetInt("timer", 0), 60);

  // Nothing is set in between, so the settings must remember that 120 is still unsaved.
  settings.Save();
  EXPECT_EQ(Open().GetInt("timer", 0), 120);
}

TEST_F(SettingsTest, KeepsEachDamagedFileAside) {
  for (const char* damaged : {"{\"timer\":6", "[1]", "\x01"}) {
    files->Replace(file, damaged);
    Settings settings = Open();
    // No value was set, but this save writes all the same, because the damaged file has been moved
    // away.
    settings.Save();
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    EXPECT_EQ(files->Read(file), "{}\n");
  }
  EXPECT_EQ(files->Read(folder.path() / "settings.json.unreadable"), "{\"timer\":6");
  EXPECT_EQ(files->Read(folder.path() / "settings.json.unreadable.2"), "[1]");
  EXPECT_EQ(files->Read(folder.path() / "settings.json.unreadable.3"), "\x01");
}

TEST_F(SettingsTest, AFileThatCannotBeOpenedIsMovedAsideAsItIs) {
  files->Replace(file, "{\"timer\":180}");
  std::filesystem::permissions(file, std::filesystem::perms::none);
  {
    // Root can read a file whatever its permissions say, so the refusal needs an ordinary user.
    // The block limits this to the part that opens and saves the settings.
    const Unprivileged user;
    Settings settings = Open();
    EXPECT_EQ(settings.GetInt("timer", 120), 120);
    settings.SetInt("timer", 90);
    settings.Save();
  }
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Permission denied")));
  EXPECT_EQ(Open().GetInt("timer", 0), 90);
  const auto aside = folder.path() / "settings.json.unreadable";
  EXPECT_EQ(std::filesystem::status(aside).permissions(), std::filesystem::perms::none);
  EXPECT_EQ(files->Read(aside), "{\"timer\":180}");
}

}  // namespace
}  // namespace resonel::platform

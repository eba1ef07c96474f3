/*
 * Runs the app on a device whose disk is full or whose files cannot be opened, and checks what the
 * player is told, what is logged and what the files hold afterwards. The fixture presses its way
 * through sessions and reads the files directly, past the app. The device's folder outlives the
 * app and carries the state from one run to the next. The obstacle is put in place while no app is
 * running, so that the next start is what meets it.
 */
#include "platform/backend/auth.h"
#include "platform/files/disk_file_system.h"
#include "support/full_disk.h"
#include "support/unprivileged.h"
#include "support/welcome_route.h"

namespace resonel {
namespace {

using testing::Contains;
using testing::HasSubstr;

class BadDisk : public WelcomeRoute {
 protected:
  // Waits for each control before pressing it, so the list must name only controls that are sure
  // to come, in their order.
  void Walk(std::initializer_list<const char*> controls) {
    for (const char* control : controls) {
      WaitFor(control);
      Press(control);
    }
  }
  void Meditate() {
    Walk({"Play"});
    app->Wait(25);
    // The session is ended by hand after 25 s, through the pause, and not by its timer.
    Walk({"PauseArea", "Close", "FinishClose"});
    app->WaitForScene("SceneHome");
  }
  std::optional<std::string> Stored(const char* name) const {
    return platform::DiskFileSystem().Read(device.path() / name);
  }
  static size_t Sessions() { return GameState::Instance->PlayerData->history.HistoryRecords.size(); }
};

TEST_F(BadDisk, AFullDiskKeepsTheSignInTellsOnceAndSavesTheSessionsWhenThereIsRoom) {
  Start();
  Walk({"Continue", "DeepSleep", "WaysContinue"});
  Meditate();
  ASSERT_TRUE(Stats().IsAnonymous());
  const std::string user = Service<platform::Auth>().CurrentUser().value().id;
  app->Quit();
  app.reset();
  // Read once the app is gone, when nothing more can be written, to compare with later.
  const auto record = Stored("playerdata.dat"), settings = Stored("settings.json");
  options.now += std::chrono::hours(1);

  // Built inside the optional so that the room can be given back in mid-test, while the app is
  // running.
  std::optional<FullDisk> full(std::in_place);
  Start();
  EXPECT_EQ(Service<platform::Auth>().CurrentUser().value_or(platform::User()).id, user);
  EXPECT_TRUE(Stats().IsAnonymous());
  EXPECT_EQ(app->Cloud(), nullptr) << "the built-in backend is out of reach";
  Walk({"Continue"});
  WaitFor("DialogOk");
  EXPECT_TRUE(app->Shows("Your data cannot be saved"));
  EXPECT_TRUE(app->Shows("There is no room left on this device."));
  Press("DialogOk");
  Walk({"DeepSleep", "Longer"});
  Meditate();
  Walk({"TabSleep", "DeepSleep"});
  Meditate();
  // The pause is one more occasion to save, and its failure may not bring up the notice a second
  // time.
  app->Background();
  app->Foreground();
  app->Wait(1);
  EXPECT_FALSE(app->Reaches("DialogOk"));
  const std::vector<std::string> errors = app->TakeErrors();
  EXPECT_THAT(errors, Contains(HasSubstr("could not save playerdata.dat")).Times(1));
  EXPECT_THAT(errors, Contains(HasSubstr("settings could not be saved")).Times(1));
  EXPECT_THAT(errors, testing::Not(Contains(HasSubstr("there is no user"))));
  EXPECT_EQ(Stored("playerdata.dat"), record);
  EXPECT_EQ(Stored("settings.json"), settings);
  EXPECT_FALSE(std::filesystem::exists(device.path() / "playerdata.dat.tmp"));

  // With room again the sessions are saved, without waiting for a pause, and outlive a kill.
  const size_t sessions = Sessions();
  const int seconds = Stats().MeditationTimeTotal;
  full.reset();
  app->Wait(10);
  EXPECT_NE(Stored("playerdata.dat"), record);
  EXPECT_NE(Stored("settings.json"), settings);
  // Ended without a quit, so only what was saved during the 10 s counts.
  app.reset();
  Start();
  EXPECT_EQ(Sessions(), sessions);
  EXPECT_EQ(Stats().MeditationTimeTotal, seconds);
  EXPECT_TRUE(Stats().IsAnonymous());
}

TEST_F(BadDisk, ARecordThatCannotBeOpenedEndsTheStartWithANoticeAndTextsDoNot) {
  // A folder under the file's name exists but cannot be read as a file, whatever rights the user
  // has.
  std::filesystem::create_directory(device.path() / "playermsg.dat");
  Start();
  EXPECT_THAT(app->TakeErrors(), testing::ElementsAre(HasSubstr("playermsg.dat")));
  app.reset();

  std::filesystem::remove(device.path() / "playerdata.dat");
  std::filesystem::create_directory(device.path() / "playerdata.dat");
  Launch();
  WaitFor("DialogOk");
  EXPECT_TRUE(app->Shows("playerdata.dat"));
  Press("DialogOk");
  EXPECT_FALSE(app->running());
  // The quit may not try to save over a record that could not be read.
  EXPECT_THAT(app->TakeErrors(), testing::Not(Contains(HasSubstr("could not save"))));
}

TEST_F(BadDisk, SettingsThatCannotBeOpenedAreSetAsideAndNeverOverwritten) {
  Start();
  app->Quit();
  app.reset();
  const auto file = device.path() / "settings.json";
  platform::DiskFileSystem().Replace(file, R"({"MeditationTimer":180})");
  std::filesystem::permissions(file, std::filesystem::perms::none);
  {
    // As another user's file is to this one.
    const Unprivileged user;
    // The missing permissions stop only a user without special rights, and the checks after this
    // block need to read the file again.
    Start();
    Walk({"Continue"});
    app->Quit();
    app.reset();
  }
  EXPECT_EQ(Stored("settings.json.unreadable"), R"({"MeditationTimer":180})");
  // The rights are unchanged as well, so the file itself was set aside as it was.
  EXPECT_EQ(std::filesystem::status(device.path() / "settings.json.unreadable").permissions(),
            std::filesystem::perms::none);
  EXPECT_TRUE(Stored("settings.json")) << "the defaults are saved beside it";
}

}  // namespace
}  // namespace resonel

#include <sys/resource.h>

#include <csignal>

#include "platform/files/disk_file_system.h"
#include "support/welcome_route.h"

namespace resonel {
namespace {

using testing::Contains;
using testing::HasSubstr;

// While it exists no file of this process takes another byte, SQLite's included.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &limit_);
    const rlimit none{0, limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit limit_;
  sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
};

class BadDisk : public WelcomeRoute {
 protected:
  void Walk(std::initializer_list<const char*> controls) {
    for (const char* control : controls) {
      WaitFor(control);
      Press(control);
    }
  }
  void Meditate() {
    Walk({"Play"});
    app->Wait(25);
    Walk({"PauseArea", "Close", "FinishClose"});
    app->WaitForScene("SceneHome");
  }
  std::optional<std::string> Stored(const char* name) const {
    return platform::DiskFileSystem().Read(device.path() / name);
  }
  static size_t Sessions() { return GameState::Instance->PlayerData->history.HistoryRecords.size(); }
};

TEST_F(BadDisk, AFullDiskIsReportedKeepsTheOldFilesAndLeavesTheAppUsable) {
  Start();
  Walk({"Continue", "DeepSleep", "WaysContinue"});
  Meditate();
  app->Quit();
  app.reset();
  const auto record = Stored("playerdata.dat"), settings = Stored("settings.json");
  options.now += std::chrono::hours(1);
  {
    const FullDisk full;
    Start();
    Walk({"Continue", "DeepSleep", "Longer"});
    Meditate();
    app->Background();
  }
  EXPECT_THAT(app->TakeErrors(), testing::AllOf(Contains(HasSubstr("could not save playerdata.dat")),
                                                Contains(HasSubstr("settings could not be saved"))));
  EXPECT_EQ(Stored("playerdata.dat"), record);
  EXPECT_EQ(Stored("settings.json"), settings);

  // With room again, the next pause saves what had to wait.
  app->Foreground();
  Start();
  EXPECT_EQ(Sessions(), 2u);
  EXPECT_TRUE(Stats().IsAnonymous());
}

TEST_F(BadDisk, ARecordThatCannotBeOpenedEndsTheStartWithANoticeAndTextsDoNot) {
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
  EXPECT_THAT(app->TakeErrors(), testing::Not(Contains(HasSubstr("could not save"))));
}

}  // namespace
}  // namespace resonel

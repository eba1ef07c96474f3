#include <set>

#include "cloud/cloud_manager.h"
#include "platform/backend/auth.h"
#include "platform/backend/database.h"
#include "screens/charts/graph_chart_meditation_log.h"
#include "screens/charts/line_chart.h"
#include "sessions/play/tilt_manager.h"
#include "support/private_postgres.h"
#include "support/server_process.h"
#include "support/test_issuer.h"
#include "support/welcome_route.h"

namespace resonel {
namespace {

using testing::AnyOfArray;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class HostedBackend : public WelcomeRoute {
 protected:
  // A hosted backend means real time; this spares the test most of the waiting for fades and for the session.
  static constexpr float kHaste = 6;

  // Without a folder, the computer is a new one.
  void Open(const ServerProcess& server, const std::filesystem::path& folder = {},
            std::chrono::seconds clock_error = {}) {
    app.reset();
    Configuration configuration{
        .data_folder = folder, .backend_url = server.url(), .google_issuer = issuer.url()};
    configuration.app.google_client_id = ServerProcess::kClientId;
    app.emplace(DriverOptions{.configuration = configuration, .clock_error = clock_error});
    Time::SetScale(kHaste);
  }
  void SignInOnANewComputer(const ServerProcess& server, const std::filesystem::path& folder = {},
                            std::chrono::seconds clock_error = {}) {
    Open(server, folder, clock_error);
    WaitFor("Continue");
    SignInWithGoogle();
    WaitFor("Continue");
    app->Tap("Continue");
    app->WaitForScene("SceneHome");
  }

  void StartASession() {
    app->Tap("DeepSleep");
    app->WaitForScene("SceneMeditation");
    if (app->Reaches("WaysContinue")) app->Tap("WaysContinue");
    WaitFor("Play");
    app->Tap("Play");
  }
  // On the home scene.
  void WriteAffirmation(const std::string& text) {
    for (const char* control : {"GoAffirmation", "EditAffirmation"}) {
      WaitFor(control);
      app->Wait(kFade);
      app->Tap(control);
    }
    app->Type(text);
    app->Wait(1);
  }
  // What a start of the computer, once it has read the cloud, holds as the affirmation, and what the cloud
  // does.
  std::pair<std::string, std::string> AffirmationAfterAStart(const std::filesystem::path& folder,
                                                             std::chrono::seconds clock_error = {}) {
    Open(first, folder, clock_error);
    app->WaitUntil([] { return CloudManager::Instance && CloudManager::Instance->IsInitialized; });
    app->Wait(2);
    std::pair<std::string, std::string> texts{app->RecordJson()["me"]["V"].AsString(),
                                              app->Cloud()["me"]["V"].AsString()};
    app->Quit();
    return texts;
  }

  TestIssuer issuer;
  PrivatePostgres postgres;
  ServerProcess first{postgres.address(), issuer.url()};
  ServerProcess second{postgres.address(), issuer.url()};
};

TEST_F(HostedBackend, ASessionOnOneComputerAppearsInTheChartOfAnother) {
  SignInOnANewComputer(first);
  StartASession();
  app->WaitUntil([] { return Stats().MeditationTimeTotal > 60; }, /*limit_seconds=*/90);
  app->Quit();
  // The record's length may run a moment ahead of the total, and the total of a merge is never below it.
  const platform::Json first_record = app->RecordJson();
  int64_t seconds = first_record["ps"]["M"].AsInt();
  for (const auto& [key, record] : first_record["hi"]["HR"].AsObject())
    seconds = std::max(seconds, record["L"].AsInt());
  EXPECT_THAT(app->TakeErrors(), testing::IsEmpty());

  SignInOnANewComputer(second);
  EXPECT_EQ(app->RecordJson()["ps"]["M"], seconds);
  EXPECT_EQ(app->Cloud()["email"], "ana@example.com");
  const Ref<GraphChartMeditationLog> log = app->engine().scenes().Find<GraphChartMeditationLog>();
  double minutes = 0;
  for (const auto& day : log->chart->PointsOf(GraphChartMeditationLog::kCategory)) minutes += day.y;
  EXPECT_NEAR(minutes, 1, 0.1);
  EXPECT_THAT(app->TakeErrors(), testing::IsEmpty());
}

// A trip to the background uploads the total of the seconds so far; the rest of the session goes up with its
// record, not at the next pause.
TEST_F(HostedBackend, TheCloudsTotalKeepsPaceWithTheRecordOfASession) {
  SignInOnANewComputer(first);
  StartASession();
  const Ref<TiltManager> session = app->engine().scenes().Find<TiltManager>();
  app->WaitUntil([&] { return session->meditationTimer >= 23.5; }, /*limit_seconds=*/60);
  app->Background();
  app->Wait(1);
  app->Foreground();
  app->WaitUntil([&] { return session->meditationTimer >= 24.5; }, /*limit_seconds=*/60);
  for (const char* control : {"PauseArea", "Close", "FinishClose"}) {
    WaitFor(control);
    Press(control);
  }
  app->WaitForScene("SceneHome");
  app->Wait(1);
  const platform::Json cloud = app->Cloud();
  ASSERT_EQ(cloud["hi"]["HR"].AsObject().size(), 1u);
  const int64_t length = cloud["hi"]["HR"].AsObject().begin()->second["L"].AsInt();
  EXPECT_GE(length, 24);
  EXPECT_EQ(cloud["ps"]["M"], length);
  EXPECT_EQ(Stats().MeditationTimeTotal, length);
}

// A text from a computer whose clock runs a year ahead counts as written when the service took it, also once
// the clock has been put right; one that a computer a day slow types over it counts as written after it.
TEST_F(HostedBackend, AClockThatRunsWrongDoesNotHoldAnOlderAffirmation) {
  using std::chrono::days;
  const struct {
    const char* clocks;
    std::chrono::seconds earlier, later;
  } cases[] = {{"the first a year ahead", days(365), {}}, {"the second a day slow", {}, -days(1)}};
  for (const auto& [clocks, earlier, later] : cases) {
    SCOPED_TRACE(clocks);
    const std::string first_text = fmt::format("Written first, {}", clocks);
    const std::string later_text = fmt::format("Written later, {}", clocks);
    const TemporaryFolder one, two;
    SignInOnANewComputer(first, one.path(), earlier);
    WriteAffirmation(first_text);
    app->Quit();
    SignInOnANewComputer(first, two.path(), later);
    WriteAffirmation(later_text);
    app->Quit();

    const std::pair texts(later_text, later_text);
    for (const bool set_right : {false, false, true}) {
      EXPECT_EQ(AffirmationAfterAStart(one.path(), set_right ? std::chrono::seconds() : earlier), texts);
      EXPECT_EQ(AffirmationAfterAStart(two.path(), set_right ? std::chrono::seconds() : later), texts);
    }
  }
}

TEST_F(HostedBackend, OutagesAndRefusalsCanBeScriptedThereToo) {
  SignInOnANewComputer(first);
  const auto write = [](int seconds) {
    return Service<platform::Database>()
        .At("users/" + Service<platform::Auth>().CurrentUser()->id)
        .Child("ps/M")
        .Set(seconds);
  };
  app->SetNetwork(false);
  const Task<> waiting = write(60);
  app->Wait(0.2);
  EXPECT_FALSE(app->device().Online());
  EXPECT_EQ(app->Cloud()["ps"]["M"], 0);
  app->SetNetwork(true);
  app->WaitUntil([&] { return waiting.Completed(); });

  app->SetRejecting(true);
  const Task<> refused = write(120);
  app->WaitUntil([&] { return refused.Finished(); });
  EXPECT_EQ(refused.ErrorMessage(), "Permission denied.");
  EXPECT_EQ(app->Cloud()["ps"]["M"], 60);
}

// The service lets only the anonymous account read its node, so the start on a spoiled record file that the
// network has yet to reach reads it before the Google account replaces that account.
TEST_F(HostedBackend, AnAnonymousRecordFoundSpoiledOfflineGoesWithItToTheGoogleAccount) {
  const TemporaryFolder phone;
  const auto signed_in = [](bool anonymous) {
    return [anonymous] {
      const auto& user = Service<platform::Auth>().CurrentUser();
      return CloudManager::Instance->IsInitialized && user && user->anonymous == anonymous;
    };
  };
  const auto meditate = [](int seconds) {
    Stats().MeditationTimeTotal += seconds;
    Stats().oTimeStampUpdate();
    return CloudManager::Instance->InsertHistoryRecord(HistoryRecord(seconds, eHistoryType::Meditation))
        .Result();
  };
  Open(first, phone.path());
  WaitFor("Continue");
  CloudManager::Instance->SignInAnonymous();
  app->WaitUntil(signed_in(/*anonymous=*/true));
  const std::string before = meditate(600);
  app->WaitUntil([&] { return app->Cloud()["hi"]["HR"][before].IsObject(); });
  app->Quit();
  std::filesystem::resize_file(phone.path() / "playerdata.dat", 0);

  Open(first, phone.path());
  app->SetNetwork(false);
  WaitFor("Continue");
  const std::string meanwhile = meditate(300);
  app->SetNetwork(true);
  app->SetAccount("ana@example.com");
  CloudManager::Instance->SignInWithGoogle();
  app->WaitUntil(signed_in(/*anonymous=*/false));
  app->Wait(2);
  for (const platform::Json& record : {app->RecordJson(), app->Cloud()}) {
    EXPECT_EQ(record["hi"]["HR"][before]["L"], 600);
    EXPECT_EQ(record["hi"]["HR"][meanwhile]["L"], 300);
    EXPECT_EQ(record["ps"]["M"], 900);
  }
}

TEST_F(HostedBackend, ADeletionOnOneComputerClearsTheCopyOfAnotherAndNothingComesBack) {
  const TemporaryFolder tablet;
  SignInOnANewComputer(first, tablet.path());
  CloudManager::Instance->InsertHistoryRecord(HistoryRecord(600, eHistoryType::Meditation));
  app->Wait(1);
  app->Quit();

  SignInOnANewComputer(second);
  ASSERT_EQ(app->Cloud()["hi"]["HR"].AsObject().size(), 1u);
  app->Back();
  WaitFor("Continue");
  TurnToLastPage();
  Follow("deleteAcc");
  Press("DialogInput");
  app->Type("delete permanently");
  Press("DialogOk");
  app->WaitUntil([&] { return app->Shows("User data deleted."); });
  Press("DialogOk");
  EXPECT_FALSE(app->running());

  Open(first, tablet.path());
  app->WaitUntil([&] { return app->Shows("Your data has been deleted on another device."); });
  EXPECT_FALSE(std::filesystem::exists(tablet.path() / "playerdata.dat"));
  Press("DialogOk");
  EXPECT_FALSE(app->running());

  SignInOnANewComputer(second);
  EXPECT_EQ(app->Cloud()["hi"]["HR"], nullptr);
  EXPECT_EQ(app->RecordJson()["ps"]["M"], 0);
}

// A quit or a kill after the confirmation: the next start finishes the deletion, and nothing of the old
// record reaches the account again. The moments are those where a step begins or ends (the confirmation's
// fade, the request, its answer, the pause, the device's copy, the final dialog); the journey on the built-in
// backend tries every tenth of a second.
TEST_F(HostedBackend, ADeletionCutShortAtAnyMomentIsFinishedByTheNextStart) {
  constexpr char kSecret[] = "I am braver than I think";
  const TemporaryFolder phone;
  const auto keys = [](const platform::Json& record) {
    std::set<std::string> keys;
    if (record["hi"]["HR"].IsObject()) {
      for (const auto& [key, entry] : record["hi"]["HR"].AsObject()) keys.insert(key);
    }
    return keys;
  };
  const auto session = [](int seconds) {
    return CloudManager::Instance->InsertHistoryRecord(HistoryRecord(seconds, eHistoryType::Meditation))
        .Result();
  };
  std::set<std::string> deleted;
  Open(first, phone.path());
  WaitFor("Continue");
  for (const bool kill : {false, true}) {
    for (const int tenths : {0, 3, 6, 8, 12, 25}) {
      SCOPED_TRACE(
          fmt::format("{} {:.1f} s after the confirmation", kill ? "killed" : "closed", tenths / 10.0));
      SignInWithGoogle();
      EXPECT_THAT(keys(app->Cloud()), Each(Not(AnyOfArray(deleted))));
      deleted.insert(session(600));
      CloudManager::Instance->UpdateMessagingAfirmationText(kSecret);
      app->Wait(1);
      Follow("deleteAcc");
      Press("DialogInput");
      app->Type("delete permanently");
      WaitFor("DialogOk");
      app->Wait(kFade);
      app->Tap("DialogOk");
      app->Wait(tenths / 10.0);
      if (!kill) app->Quit();

      Open(first, phone.path());
      app->WaitUntil([&] { return app->Shows("User data deleted."); });
      EXPECT_FALSE(app->Shows("on another device"));
      EXPECT_FALSE(std::filesystem::exists(phone.path() / "playerdata.dat"));
      EXPECT_THAT(app->TakeErrors(), IsEmpty());
      Press("DialogOk");
      EXPECT_FALSE(app->running());

      Open(first, phone.path());
      WaitFor("Continue");
      EXPECT_THAT(keys(app->RecordJson()), IsEmpty());
      CloudManager::Instance->SignInAnonymous();
      app->WaitUntil([] { return CloudManager::Instance->IsInitialized; });
      const std::string fresh = session(60);
      app->Wait(1);
      EXPECT_THAT(keys(app->Cloud()), ElementsAre(fresh));
      EXPECT_NE(app->Cloud()["me"]["V"], kSecret);
    }
  }
  SignInWithGoogle();
  EXPECT_THAT(keys(app->Cloud()), Each(Not(AnyOfArray(deleted))));
}

}  // namespace
}  // namespace resonel

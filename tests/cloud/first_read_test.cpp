/*
 * Checks how the app reconciles its local record with the cloud's when it starts or signs in.
 * Tests change the cloud, the network or the local file between Open and Start, so that the first
 * read meets that state; Launch goes through the start in one step. A read that fails, stays
 * silent or makes no sense must leave the app uninitialized and the cloud as it was, while a
 * successful one merges what differs. Outcomes are read from initializations, the CloudMerge
 * events and the two histories.
 */
#include "cloud/cloud_bootstrap.h"
#include "platform/files/file_system.h"
#include "support/cloud_test.h"

namespace resonel {
namespace {

using namespace std::chrono_literals;
using platform::Json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The phone is signed in, and it and the cloud hold one session.
class FirstRead : public CloudTest {
 protected:
  FirstRead() {
    Launch();
    SignInWithGoogle();
    node = UserNode();
    key = Meditate(600);
    // The pause sends the session to the cloud, so that a test begins with equal records.
    app().Background();
    app().Foreground();
    app().Wait(1);
  }

  // As another device would, `later` after the last write.
  void WriteElsewhere(const std::string& path, Json value, std::chrono::milliseconds later = 1min) {
    app().SetNode(node + "/" + path, std::move(value));
    // Moves the stamp on by `later`, 60,000 ms by default, so that the cloud's record looks newer
    // than the phone's.
    app().SetNode(node + "/TS", app().Node(node + "/TS").AsInt() + later.count());
  }
  static Json Session(int length) { return Json::Object{{"TS", 1000}, {"L", length}, {"T", 0}}; }

  std::string node, key;
};

TEST_F(FirstRead, AnUnchangedRecordIsNeitherMergedNorUploaded) {
  const Json before = app().Cloud();
  Launch();
  EXPECT_THAT(initializations, ElementsAre(true));
  EXPECT_THAT(app().TakeEventLines("CloudMerge"), IsEmpty());
  EXPECT_THAT(app().TakeErrors(), IsEmpty());
  // The whole tree is compared, so even a rewritten stamp would show.
  EXPECT_EQ(app().Cloud(), before);
}

TEST_F(FirstRead, AnUnconfirmedRecordIsComparedByItsSaveTimeWithinTenSeconds) {
  // Exactly 10,000 ms apart still passes for the same record; one more in either direction starts
  // a merge. A cloud stamp ahead by 10,001 makes the local record the older.
  const struct {
    int server_ahead_ms;
    std::string type;
  } cases[] = {{10'000, ""}, {-10'000, ""}, {10'001, "localIsOlder"}, {-10'001, "localIsNewer"}};
  for (const auto& [server_ahead_ms, type] : cases) {
    SCOPED_TRACE(server_ahead_ms);
    // A new stamp saved on the phone alone makes this a record that the cloud has not confirmed.
    record().oTimeStampUpdate();
    cloud().SavePlayerDataLocalSerialized(record());
    const int64_t saved = record().lTimeStampLast;
    Open().SetNode(node + "/TS", saved + server_ahead_ms);
    Start();
    const std::vector<std::string> merges = app().TakeEventLines("CloudMerge");
    // A merge sends two events, and both name its type.
    EXPECT_THAT(merges, SizeIs(type.empty() ? 0 : 2));
    EXPECT_THAT(merges, testing::Each(HasSubstr(type)));
  }
}

TEST_F(FirstRead, MatchingStampsDoNotHideADifferenceInEitherDirection) {
  Open();
  // SetNode on the session leaves the stamp alone, unlike WriteElsewhere, so just the contents
  // differ.
  app().SetNode(node + "/hi/HR", Json::Object{{"other", Session(45)}});
  Start();
  const Lengths both{{key, 600}, {"other", 45}};
  EXPECT_EQ(LocalHistory(), both);
  EXPECT_EQ(CloudHistory(), both);

  // Now the cloud lacks a session that the phone has.
  Open().SetNode(node + "/hi/HR/" + key, nullptr);
  Start();
  EXPECT_EQ(CloudHistory(), both);
}

TEST_F(FirstRead, ASilentServerIsNotTakenForAnEmptyOne) {
  const Json before = app().Cloud();
  Launch(kTablet).SetLatency(5);
  SignInWithGoogle();
  const std::string own = Meditate(30);
  app().Background();
  app().Foreground();
  app().Wait(12);
  EXPECT_THAT(initializations, ElementsAre(false, false));
  // The pause must not upload the tablet's record, as no read has yet said what the cloud holds.
  EXPECT_EQ(app().Cloud(), before);

  Launch(kTablet);
  EXPECT_EQ(CloudHistory(), (Lengths{{key, 600}, {own, 30}}));
  // The sessions of both devices add up: 600 + 30.
  EXPECT_EQ(app().Cloud()["ps"]["M"], 630);
}

TEST_F(FirstRead, AnErrorIsNotTakenForAnEmptyNode) {
  // The backend no longer knows this sign-in, and answers every listener with an error.
  options.configuration.backend_folder += "-moved";
  Launch();
  EXPECT_THAT(initializations, ElementsAre(false));
  // The upload must not even begin.
  EXPECT_EQ(app().log().Count("SaveDataAsync start"), 0);
  EXPECT_EQ(LocalHistory(), (Lengths{{key, 600}}));
}

TEST_F(FirstRead, ACloudRecordThatMakesNoSenseLeavesTheLocalOneLiveAndUnsent) {
  Open();
  // Text where a number belongs makes the record unreadable.
  WriteElsewhere("ps/M", "many");
  const Json before = app().Node(node);
  Start();
  EXPECT_THAT(initializations, ElementsAre(false));
  EXPECT_THAT(app().TakeEventLines("CloudMerge"), Contains(HasSubstr("serverData is null, tsp.IsValid")));
  EXPECT_EQ(LocalHistory(), (Lengths{{key, 600}}));

  app().Background();
  EXPECT_EQ(app().Cloud(), before);
  EXPECT_EQ(cloud().LoadPlayerDataLocalSerialized()->playerStats.MeditationTimeTotal, 600);
}

TEST_F(FirstRead, WithoutALocalFileAnUnreadableCloudRecordIsReportedAndLeftAlone) {
  Open();
  WriteElsewhere("ps/M", "many");
  const Json before = app().Node(node);
  std::filesystem::remove(FolderOf(kPhone) / "playerdata.dat");
  Start();
  EXPECT_THAT(app().TakeEventLines("InitializeCustomSync"),
              ElementsAre(R"(InitializeCustomSync {"IsInitialized":"false","user":"ada@example.org"})"));
  app().Quit();
  // With its file gone the phone has no history to offer, and quitting must not put that in the
  // cloud's place.
  EXPECT_EQ(app().Node(node), before);
}

TEST_F(FirstRead, ASessionSavedWhileTheReadWaitsSurvivesIt) {
  Lengths all{{key, 600}};
  for (const bool has_local_file : {true, false}) {
    SCOPED_TRACE(has_local_file);
    Open().SetLatency(0.3);
    WriteElsewhere("name", "Ada");
    if (!has_local_file) std::filesystem::remove(FolderOf(kPhone) / "playerdata.dat");
    // The log line marks that the read has begun; 0.3 s of latency leaves time to save the session
    // before the answer.
    app().WaitUntil([&] { return app().log().Count("LoadPlayerDataFromServerManaged start") > 0; });
    all[Meditate(40)] = 40;
    Start();
    // The name comes from the cloud and the new session from the phone, so neither side has
    // overwritten the other.
    EXPECT_EQ(record().name, "Ada");
    EXPECT_EQ(LocalHistory(), all);
    int seconds = 0;
    for (const auto& [session, length] : all) seconds += length;
    EXPECT_GE(record().playerStats.MeditationTimeTotal, seconds);
    app().Background();
    EXPECT_EQ(CloudHistory(), all);
  }
}

TEST_F(FirstRead, AnExtensionMadeWithoutTheCloudWinsTheMerge) {
  // Keeps the extension from being sent, so the cloud still holds 600 for the same session and the
  // longer 900 must win.
  cloud().IsInitialized = false;
  Extend(key, 300);
  Launch();
  EXPECT_EQ(CloudHistory(), (Lengths{{key, 900}}));
  EXPECT_EQ(app().Cloud()["ps"]["M"], 900);
}

TEST_F(FirstRead, AVanishedCloudRecordIsUploadedAgain) {
  Open().SetNode(node, nullptr);
  Start();
  EXPECT_THAT(app().TakeEventLines("CloudMerge"), Contains(HasSubstr("cancel")));
  EXPECT_EQ(CloudHistory(), (Lengths{{key, 600}}));
  // The email shows that more than the sessions went up.
  EXPECT_EQ(app().Cloud()["email"], kEmail);
}

TEST_F(FirstRead, ACachedStampIsNoLicenceToUploadOverAnotherDevicesMinutes) {
  Lengths all{{key, 600}};
  for (const bool offline : {true, false}) {
    SCOPED_TRACE(offline ? "offline" : "slow");
    Launch();
    Open().SetNetwork(!offline);
    app().SetLatency(5);
    // In the first round 600 + 900 = 1500, well above the phone's 630 after its 30-second session;
    // uploading that over it would lose the difference.
    const int total = app().Node(node + "/ps/M").AsInt() + 900;
    WriteElsewhere("ps/M", total);
    Start();
    EXPECT_THAT(initializations, ElementsAre(false));
    if (offline) {
      EXPECT_THAT(app().TakeErrors(), IsEmpty());
    }

    all[Meditate(30)] = 30;
    app().SetNetwork(true);
    app().Wait(12);
    Relaunch();
    // The larger total stands, and the new session still joins the history.
    EXPECT_EQ(app().Cloud()["ps"]["M"], total);
    EXPECT_EQ(CloudHistory(), all);
  }
}

// Its account holds the record, which the next start online brings back.
TEST_F(FirstRead, ARememberedSignInWithoutARecordStaysOffline) {
  Open().SetNetwork(false);
  std::filesystem::remove(FolderOf(kPhone) / "playerdata.dat");
  app().Wait(1);
  // The sign-in is kept apart from the local file and survives its removal.
  ASSERT_TRUE(Service<platform::Auth>().CurrentUser());
  EXPECT_EQ(UserNode(), node);
  EXPECT_TRUE(record().playerStats.IsGoogleSigned());
  EXPECT_THAT(LocalHistory(), IsEmpty());

  Relaunch();
  EXPECT_EQ(LocalHistory(), (Lengths{{key, 600}}));
  EXPECT_EQ(record().playerStats.MeditationTimeTotal, 600);
}

TEST_F(FirstRead, TheAccountCorrectsTheRecordsSignInType) {
  // The account is Google's, so the start must overrule the record.
  record().playerStats.EnumUserSigningType = eUserSigningType::Apple;
  Relaunch();
  EXPECT_TRUE(record().playerStats.IsGoogleSigned());

  cloud().SignOut();
  // After the sign-out the record still says Google and an onboarded user, so the next start
  // reports two mismatches.
  record().playerStats.OnboardingHistory = {eOnboardingState::FinishedAsOldUser};
  Relaunch();
  EXPECT_TRUE(record().playerStats.IsFirstTimeUser());
  EXPECT_THAT(app().TakeEventLines(),
              testing::IsSupersetOf(
                  {R"(CloudAuthMismatchProvider {"auth_provider":"Unsigned","local_data_provider":"Google"})",
                   R"(CloudAuthMismatchOnboardingState {"auth_provider":"Unsigned",)"
                   R"("local_data_onboarding_state":"FinishedAsOldUser"})"}));

  Relaunch();
  EXPECT_TRUE(record().playerStats.IsUnsigned());
  EXPECT_EQ(LocalHistory(), (Lengths{{key, 600}}));
}

TEST_F(FirstRead, AFailedDependencyCheckIsReportedAndTheSyncGoesOn) {
  const TaskSource<> check;
  // The check has already failed when Initialize runs, and must not stop it.
  check.Fail("no disk");
  *CloudBootstrap::InitializationTask = check.task();
  EXPECT_TRUE(Await(cloud().Initialize(false, false)));
  EXPECT_TRUE(cloud().IsInitialized);
  EXPECT_THAT(app().TakeEventLines("Dependencies"),
              ElementsAre(R"(Dependencies {"status":"faulted","user":"ada@example.org"})"));
}

TEST_F(FirstRead, SingleReadsGiveTheCloudsRecordOrSayThatThereIsNone) {
  std::vector<std::string> nodes;
  cloud().NodeLoaded.Add(*this, [&](const std::string& text) { nodes.push_back(text); });
  Await(cloud().LoadNodeData("ps/M"));
  Await(cloud().LoadNodeData("nothing"));
  // The absent node raises no event, so two loads give one text.
  EXPECT_THAT(nodes, ElementsAre("600"));
  EXPECT_EQ(Await(cloud().LoadPlayerTimeStamp()), app().Cloud()["TS"].AsInt());
  EXPECT_EQ(Await(cloud().LoadPlayerFullData())->email, kEmail);
  EXPECT_TRUE(Await(cloud().SaveExists()));

  app().SetNode(node, nullptr);
  EXPECT_EQ(Await(cloud().LoadPlayerTimeStamp()), -1);
  EXPECT_FALSE(Await(cloud().LoadPlayerFullData()));
  EXPECT_FALSE(Await(cloud().SaveExists()));
}

}  // namespace
}  // namespace resonel

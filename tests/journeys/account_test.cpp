// The start-up and the player's record on the shipped scenes, from the first start to the deletion.

#include <set>

#include "platform/backend/auth.h"
#include "platform/files/file_system.h"
#include "platform/notifications/notifications.h"
#include "platform/sign_in/google_sign_in.h"
#include "platform/sqlite/sqlite.h"
#include "support/cloud_test.h"

namespace resonel {
namespace {

using platform::Json;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// As the program keeps its log, which names the account that signs in.
struct KeptLog {
  // The destructor hands the log an empty path, so the file named here is not kept beyond the
  // scope, even where a failed ASSERT leaves the test early.
  explicit KeptLog(const std::filesystem::path& file) { Log::KeepIn(file); }
  ~KeptLog() { Log::KeepIn({}); }
};

// Drives the app by the names of its controls, as a player would. The phone and the tablet have a
// data folder each and share one backend, so what is done on one reaches the other through the
// cloud.
class Account : public CloudTest {
 protected:
  Account() { options.scene = nullptr; }

  // Turns pages until there is no next one and taps the link there, so the number of pages does
  // not matter and may be zero. Waits for the fade first, as the loop would otherwise end at once
  // on a page whose button cannot be reached yet.
  void Follow(const std::string& link) {
    app().Wait(kFade);
    while (app().Reaches("NextPage")) Press("NextPage");
    app().Wait(1);
    app().TapLink(link);
  }
  // Two of the steps depend on the player's state: the offer to sign in and the page before Play.
  // They are pressed where they turn up and passed over where they do not.
  void StartSession() {
    Press("Continue");
    if (app().Reaches("SignInLater")) Press("SignInLater");
    Press("DeepSleep");
    // Waits for whichever of the two comes first. A bare look right after the press could find
    // neither and go on to a Play that is not there yet.
    app().WaitUntil([&] { return app().Reaches("WaysContinue") || app().Reaches("Play"); });
    if (app().Reaches("WaysContinue")) Press("WaysContinue");
    Press("Play");
  }
  // From the welcome scene to the end of a session of one minute.
  void PlaySession() {
    // Has to be set before the session starts. With 60 s the session ends by itself well within
    // the 90 s that the wait below allows.
    GameState::Instance->MeditationTimer = 60;
    StartSession();
    // A session can end on either of two screens, and this returns with that screen still open. A
    // test that goes on from here has to ask which button is there.
    app().WaitUntil([&] { return app().Reaches("FinishClose") || app().Reaches("FinishBack"); }, 90);
    app().Wait(1);
  }
  // The account is chosen before the panel opens, since it is the one that the Google sign-in
  // answers with.
  void SignInThroughThePanel() {
    app().SetAccount(kEmail);
    Follow("signUp");
    Press("SignInGoogle");
    Press("DialogOk");
  }
  // Returns right after the confirmation, with the deletion still under way, so that a caller can
  // cut the network or end the app in the middle of it.
  void AskForTheDeletion() {
    Follow("deleteAcc");
    Press("DialogInput");
    app().Type("delete permanently");
    Press("DialogOk");
  }
  // Up to the notice that the data is gone.
  void ConfirmTheDeletion() {
    // Leaves the notice open and the app running. The DialogOk that closes the notice also quits
    // the app.
    AskForTheDeletion();
    app().WaitUntil([&] { return app().Shows("User data deleted."); });
  }
  // Of an account with a history, on a network whose answers take 8 s, 2 s before. Gives the account's node.
  std::string AskForTheDeletionOnASlowNetwork() {
    Launch();
    SignInThroughThePanel();
    const std::string node = UserNode();
    Meditate(600);
    Relaunch();
    // The network is slowed down only now, so the sign-in, the session and the relaunch above run
    // at the usual speed. On return 2 of the 8 s have passed, and the answer is still 6 s away.
    app().SetLatency(8);
    AskForTheDeletion();
    app().Wait(2);
    return node;
  }
  // The device that asked for the deletion tells of it once, as its own.
  void ExpectToldAsThisDevicesDeletion() {
    EXPECT_FALSE(app().Shows("on another device"));
    EXPECT_THAT(app().TakeErrors(), IsEmpty());
    // The log shows a second telling that the screen would not, for instance one set off by a
    // repeated request while the first notice is still open.
    EXPECT_EQ(app().log().Count("The account's data has been deleted."), 1);
  }
  void DeleteThroughTheDialogs() {
    ConfirmTheDeletion();
    // The pause comes while the notice is open: the app may not save the record again on its way
    // to the background, and the notice has to be there still for the press that follows.
    app().Background();
    app().Foreground();
    Press("DialogOk");
    EXPECT_FALSE(app().running());
  }
  // The phone deletes the account's data, and the tablet, which has meditated with the account, is killed as
  // it hears of it. Its next start, with or without the network, says so and quits. Gives the account's node.
  void KillTheTabletAsItHearsOfTheDeletion(bool network, std::string& node) {
    // The node is handed back through a parameter because ASSERT_EQ returns from the function
    // without a value and so needs one that returns void. After such a failure only this function
    // has ended, so callers have to check HasFatalFailure.
    Launch(kTablet);
    SignInThroughThePanel();
    Meditate(1200);
    app().Quit();
    Launch(kPhone);
    SignInThroughThePanel();
    node = UserNode();
    // The tablet's one session has to be in the cloud before the phone deletes it, or there would
    // be nothing for the tablet to lose.
    ASSERT_EQ(CloudHistory().size(), 1u);
    DeleteThroughTheDialogs();

    Open(kTablet);
    // Watches the log and not the screen, so that the kill comes as soon as the news is in, with
    // no dialog answered.
    app().WaitUntil([&] { return app().log().Count("has been deleted") > 0; });
    Kill();
    Open(kTablet).SetNetwork(network);
    app().WaitUntil([&] { return app().Shows("Your data has been deleted on another device."); });
    EXPECT_FALSE(std::filesystem::exists(FolderOf(kTablet) / "playerdata.dat"));
    Press("DialogOk");
    EXPECT_FALSE(app().running());
  }
  // Nothing of the player's is left in the data folder but the congratulation texts.
  void ExpectNothingPersonalOnTheDevice(std::initializer_list<std::string_view> personal) {
    auto& files = Service<platform::FileSystem>();
    // Also makes sure that the folder has something in it: an empty one would pass the loop below
    // without a single check.
    EXPECT_TRUE(files.Exists(FolderOf(kPhone) / "playermsg.dat"));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FolderOf(kPhone))) {
      // Looks for the name anywhere in the path, so copies with an ending, such as a temporary
      // file or one set aside as unreadable, count as well.
      EXPECT_THAT(entry.path().string(), Not(HasSubstr("playerdata")));
      // A folder has no text to search, but its name has been checked above.
      if (!entry.is_regular_file()) continue;
      for (const std::string_view text : personal) {
        EXPECT_EQ(files.Read(entry)->find(text), std::string::npos) << text << " in " << entry;
      }
    }
  }
  struct Spoiling {
    const char* name;
    std::function<void()> spoil;
  };
  // As a start may find the phone's record file.
  std::vector<Spoiling> SpoilingsOfTheRecordFile() const {
    // Each lambda takes its own copy of the path, so the list stays usable through the restarts.
    const std::filesystem::path file = FolderOf(kPhone) / "playerdata.dat";
    // Halving leaves a proper beginning with a cut end: of 1000 bytes the first 500 stay. The
    // emptied file still exists, which sets it apart from the missing one.
    return {
        {"damaged", [=] { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); }},
        {"emptied", [=] { std::filesystem::resize_file(file, 0); }},
        {"missing", [=] { std::filesystem::remove(file); }},
    };
  }
  // The doubled braces are how fmt writes single ones: 3431 and "must" give
  // {'active':'true','value':'3431','type':'must'}. The app under test is version 3430, so 3431 is
  // the smallest number that asks for an update.
  void AnnounceVersion(int version, const char* type) {
    app().SetRemoteConfig("app_version_google",
                          fmt::format("{{'active':'true','value':'{}','type':'{}'}}", version, type));
  }
};

TEST_F(Account, AFirstSessionMakesAnAccountAndIsThereAfterARestart) {
  Launch();
  EXPECT_EQ(new_cloud_user, true);
  // A start alone puts nothing in the cloud; the record appears there with the first session.
  EXPECT_EQ(app().Cloud(), nullptr);
  EXPECT_EQ(record().playerStats.AppVersion, 3430);
  PlaySession();
  const Lengths history = LocalHistory();
  // Stops the test if there is no session, as two empty histories would also be equal in the
  // comparison below.
  ASSERT_THAT(history, SizeIs(1));
  EXPECT_EQ(CloudHistory(), history);
  EXPECT_THAT(app().TakeErrors(), IsEmpty());

  Relaunch();
  EXPECT_EQ(new_cloud_user, false);
  EXPECT_EQ(LocalHistory(), history);
  EXPECT_EQ(app().Cloud()["ps"]["M"], 60);
  EXPECT_TRUE(record().playerStats.IsAnonymous());
  EXPECT_THAT(app().TakeErrors(), IsEmpty());
}

TEST_F(Account, ClosingTheWindowInAFirstSessionKeepsItsTime) {
  Launch();
  StartSession();
  app().Wait(25);
  // The app is closed in mid-session, with no finish screen reached, so the time has to be saved
  // by the closing itself.
  Relaunch();
  ASSERT_THAT(LocalHistory(), SizeIs(1));
  // The tolerance covers the time that the presses and the closing take: anything from 23 to 27 s
  // will do.
  EXPECT_NEAR(LocalHistory().begin()->second, 25, 2);
  EXPECT_NEAR(record().playerStats.MeditationTimeTotal, 25, 2);
}

TEST_F(Account, AReinstallGetsTheRecordBackWithTheSignIn) {
  Launch();
  SignInThroughThePanel();
  const Lengths history{{Meditate(600), 600}};
  app().Quit();

  // In the first round only the record file is gone, and the start alone has to bring it back. In
  // the second the whole folder is gone, the sign-in with it, so the player signs in again.
  for (const bool sign_in_is_kept : {true, false}) {
    SCOPED_TRACE(sign_in_is_kept);
    // The files are removed after the app has ended, so that it cannot write them again behind the
    // test's back.
    Kill();
    std::filesystem::remove_all(sign_in_is_kept ? FolderOf(kPhone) / "playerdata.dat" : FolderOf(kPhone));
    Launch();
    if (!sign_in_is_kept) SignInThroughThePanel();
    EXPECT_EQ(LocalHistory(), history);
    EXPECT_EQ(cloud().LoadPlayerDataLocalSerialized()->playerStats.MeditationTimeTotal, 600);
  }
}

TEST_F(Account, ADamagedEmptiedOrMissingRecordFoundOfflineKeepsTheSignInAndComesBackFromTheCloud) {
  Launch();
  SignInAnonymously();
  const std::string node = UserNode();
  Lengths all{{Meditate(600), 600}};
  for (const auto& [name, spoil] : SpoilingsOfTheRecordFile()) {
    SCOPED_TRACE(name);
    app().Quit();
    spoil();

    // Cut before the start runs, or the record would come back from the cloud at once and the
    // offline case would never arise.
    Open().SetNetwork(false);
    Start();
    ASSERT_TRUE(Service<platform::Auth>().CurrentUser());
    EXPECT_EQ(UserNode(), node);
    EXPECT_TRUE(record().playerStats.IsAnonymous());
    // Leaves time for the notice that a start with neither a sign-in nor the network ends in, as
    // the last part of this test shows.
    app().Wait(2);
    EXPECT_FALSE(app().Shows("Exit app"));
    // Each round adds 300 s to the 600 s of the beginning, so the totals to expect are 900, 1200
    // and 1500 s.
    all[Meditate(300)] = 300;
    app().Quit();

    Launch();
    ASSERT_TRUE(Service<platform::Auth>().CurrentUser());
    EXPECT_EQ(UserNode(), node);
    EXPECT_EQ(LocalHistory(), all);
    EXPECT_EQ(CloudHistory(), all);
    EXPECT_EQ(record().playerStats.MeditationTimeTotal, SecondsIn(all));
    EXPECT_TRUE(record().playerStats.IsAnonymous());
  }

  // Without a sign-in, a first start needs the network.
  Kill();
  std::filesystem::remove_all(FolderOf(kPhone));
  Open().SetNetwork(false);
  app().WaitUntil([&] { return app().Shows("Exit app"); });
  EXPECT_FALSE(Service<platform::Auth>().CurrentUser());
}

// Where the network is back before the anonymous account's record has been read, the account that replaces
// it takes that record along, and what was done in the meantime.
TEST_F(Account, AnAnonymousRecordFoundSpoiledOfflineGoesWithItToTheGoogleAccount) {
  // Lives outside the loop because the Google account is the same in all rounds, while each round
  // brings a new anonymous account with 900 s. The sums to expect are 900, 1800 and 2700 s.
  Lengths all;
  for (const auto& [name, spoil] : SpoilingsOfTheRecordFile()) {
    SCOPED_TRACE(name);
    Kill();
    std::filesystem::remove_all(FolderOf(kPhone));
    Launch();
    SignInAnonymously();
    all[Meditate(600)] = 600;
    app().Quit();
    spoil();

    Open().SetNetwork(false);
    Start();
    all[Meditate(300)] = 300;
    // The sign-in follows at once, with no wait in which the start could fetch the anonymous
    // record by itself.
    app().SetNetwork(true);
    SignInWithGoogle();
    EXPECT_EQ(LocalHistory(), all);
    EXPECT_EQ(CloudHistory(), all);
    EXPECT_EQ(record().playerStats.MeditationTimeTotal, SecondsIn(all));
    EXPECT_EQ(app().Cloud()["ps"]["M"], SecondsIn(all));
  }
}

// A kill as soon as the anonymous account's record is live, while the Google sign-in is still on its way,
// leaves that record in the file.
TEST_F(Account, AnAnonymousRecordTakenAlongIsInTheFileBeforeTheGoogleSignInEnds) {
  Launch();
  SignInAnonymously();
  Lengths all;
  // The key is kept so that the wait further down can look for this very session.
  const std::string key = Meditate(600);
  all[key] = 600;
  app().Quit();
  const std::filesystem::path file = FolderOf(kPhone) / "playerdata.dat";
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);

  Open().SetNetwork(false);
  Start();
  all[Meditate(300)] = 300;
  app().SetNetwork(true);
  // Stretches the sign-in, so that there is a stretch of time between the record's arrival and the
  // end of the sign-in for the kill to fall into.
  app().SetLatency(4);
  app().SetAccount(kEmail);
  // Started and not waited for: the test goes on while the sign-in is under way.
  cloud().SignInWithGoogle();
  // The offline session is in the local history already, so a history that is not empty says
  // nothing. Only the older session's key shows that the cloud's record has been joined in.
  app().WaitUntil([&] { return LocalHistory().contains(key); });
  Kill();

  // Without the network the older session can come from nowhere but the file.
  Open().SetNetwork(false);
  Start();
  EXPECT_EQ(LocalHistory(), all);
  EXPECT_EQ(record().playerStats.MeditationTimeTotal, SecondsIn(all));
}

// Answers with a token that no backend takes.
class ForgedGoogleSignIn final : public platform::GoogleSignIn {
  Task<platform::GoogleUser> SignIn() override {
    const Task<> later = Delay({});
    co_await later;
    co_return platform::GoogleUser{"Ada", "ada@example.org", "ada", "forged"};
  }
};

TEST_F(Account, AGoogleSignInThatFailsAfterTheProviderLeavesTheAnonymousAccountAsItWas) {
  Launch();
  SignInAnonymously();
  const std::string node = UserNode();
  Lengths all{{Meditate(60), 60}};

  // Two ways to fail once the provider has been asked: the network goes while the sign-in is under
  // way, or the backend refuses the token on a working network.
  for (const bool offline : {true, false}) {
    SCOPED_TRACE(offline);
    if (offline) {
      app().SetAccount(kEmail);
    } else {
      app().engine().Provide<platform::GoogleSignIn>(std::make_shared<ForgedGoogleSignIn>());
    }
    Follow("signUp");
    app().WaitUntil([&] { return app().Reaches("SignInGoogle"); });
    app().Wait(kFade);
    app().Tap("SignInGoogle");
    // Has to come straight after the tap, so that the sign-in begins with the network there and
    // loses it on the way. In the second round this changes nothing.
    app().SetNetwork(!offline);
    app().WaitUntil([&] { return app().Shows("Sign in failed"); });
    app().SetNetwork(true);
    Press("SignInLater");
    ASSERT_TRUE(Service<platform::Auth>().CurrentUser());
    EXPECT_EQ(UserNode(), node);
    EXPECT_TRUE(record().playerStats.IsAnonymous());
    // Shows that the anonymous account is not just still named but can still write to its node.
    // The cloud has 60 s at first, one more such session after each failure and another after the
    // relaunch.
    all[Meditate(60)] = 60;
    EXPECT_EQ(CloudHistory(), all);
  }

  Relaunch();
  EXPECT_EQ(UserNode(), node);
  all[Meditate(60)] = 60;
  EXPECT_EQ(CloudHistory(), all);
  EXPECT_TRUE(record().playerStats.IsAnonymous());
}

TEST_F(Account, AnAnonymousRecordIsAddedToTheGoogleAccountsAndBothDevicesGetTheSum) {
  Launch(kTablet);
  SignInThroughThePanel();
  Lengths all{{Meditate(1200), 1200}};

  Relaunch(kPhone);
  SignInAnonymously();
  all[Meditate(600)] = 600;
  SignInThroughThePanel();
  // One merge and no second one, as a repeated merge could count the 600 s twice.
  EXPECT_THAT(app().TakeEventLines("CloudMergeAnonymous"), ElementsAre(HasSubstr("success")));

  // The phone did the merge itself, while the tablet has to fetch the result at its start. Both
  // must come to 1200 + 600 = 1800 s.
  for (const Gadget gadget : {kPhone, kTablet}) {
    Relaunch(gadget);
    EXPECT_EQ(LocalHistory(), all);
    EXPECT_EQ(CloudHistory(), all);
    EXPECT_EQ(record().playerStats.MeditationTimeTotal, 1800);
  }
}

TEST_F(Account, TwoDevicesTakeTurnsAndEachGetsTheOthersSessionsAndAffirmation) {
  // Both gadgets are signed in before the first turn, so that the turns need no panel and what
  // they exchange comes with the start alone.
  for (const Gadget gadget : {kPhone, kTablet}) {
    Launch(gadget);
    SignInThroughThePanel();
    app().Quit();
  }
  std::string affirmation;
  for (const Gadget gadget : {kPhone, kTablet, kPhone}) {
    Relaunch(gadget);
    EXPECT_EQ(record().messaging.Value, affirmation);
    PlaySession();
    Press(app().Reaches("FinishClose") ? "FinishClose" : "FinishBack");
    Press("EditAffirmation");
    // The text grows by one "Om " a turn and is typed in full. The phone's second turn must
    // therefore begin with "Om Om ", the later half of it written on the tablet.
    app().Type(affirmation += "Om ");
    app().Wait(1);
  }
  Relaunch(kTablet);
  EXPECT_THAT(LocalHistory(), SizeIs(3));
  // Three turns of 60 s each. A session counted on both gadgets would push the total above 180.
  EXPECT_EQ(record().playerStats.MeditationTimeTotal, 180);
  EXPECT_EQ(record().messaging.Value, affirmation);
}

TEST_F(Account, AnOfflineOrSlowStartGoesOnWithTheLocalRecordAndTheNextOneReconciles) {
  Launch();
  SignInThroughThePanel();
  Lengths all;
  for (const bool offline : {true, false}) {
    SCOPED_TRACE(offline);
    Relaunch(kTablet);
    // The tablet keeps its sign-in for the second round.
    if (offline) SignInThroughThePanel();
    all[Meditate(300)] = 300;
    app().Quit();

    Open(kPhone).SetNetwork(!offline);
    app().SetLatency(offline ? 0 : 6);
    Start();
    // With answers 6 s away, a start that waited for two of them in turn would need 12 s and miss
    // this limit.
    EXPECT_LT(Time::Real(), 9);
    PlaySession();
    // merge takes over only the keys that are not there yet, so sessions that the phone already
    // had from earlier rounds are not doubled.
    all.merge(LocalHistory());

    Relaunch(kPhone);
    // Each round adds one session on the tablet and one on the phone, hence 2 and then 4.
    EXPECT_THAT(all, SizeIs(offline ? 2 : 4));
    EXPECT_EQ(LocalHistory(), all);
    EXPECT_EQ(CloudHistory(), all);
  }
}

TEST_F(Account, AForcedUpdateBlocksTheAppAndBothOfItsButtonsQuit) {
  Launch();
  GameState::Instance->MeditationTimer = 900;
  app().Quit();
  gap_between_runs = std::chrono::hours(3);

  for (const bool update : {true, false}) {
    Open();
    // Set right after opening, before the wait below lets the start run on to the version check.
    AnnounceVersion(3431, "must");
    app().WaitUntil([&] { return app().Shows("To use this app please update to the last version"); });
    Press(update ? "DialogOk" : "DialogCancel");
    EXPECT_FALSE(app().running());
    EXPECT_FALSE(new_cloud_user);
    // The bool serves as the number of links opened: one for the update button, none for the
    // other.
    EXPECT_THAT(app().device().opened, SizeIs(update));
    EXPECT_THAT(
        app().TakeEventLines("Application"),
        ElementsAre(HasSubstr(update ? "app_update_start" : "app_update_quit"), HasSubstr(R"("quit")")));
    // The start was blocked, and quitting from there may not write default settings over the 900 s
    // of the first run.
    EXPECT_EQ(app().StoredSettings()["MeditationTimer"], 900);
  }

  Open();
  // The app's own version is no update, even when it is announced as one that must be installed.
  AnnounceVersion(3430, "must");
  Start();
  EXPECT_FALSE(app().Shows("New version"));
}

TEST_F(Account, AForcedUpdateIsAlsoFoundOnceTheNetworkIsBack) {
  Open().SetNetwork(false);
  AnnounceVersion(3431, "must");
  app().WaitUntil([&] { return app().Shows("Resonel is designed to work offline."); });
  app().SetNetwork(true);
  // Nothing is pressed: the app has to notice the network by itself and then make the check that
  // it could not make before.
  app().Wait(8);
  EXPECT_TRUE(app().Shows("To use this app please update"));
  EXPECT_FALSE(new_cloud_user);
}

TEST_F(Account, AForcedUpdateOutlastsTheHealthJumpAndAPressBesideIt) {
  options.link = "resonel://open?event=health";
  Open();
  AnnounceVersion(3431, "must");
  app().WaitForScene("SceneMeditation");
  app().Wait(2);
  // The exact list shows that the dialog covers the scene which the link jumped to: none of that
  // scene's own controls can be reached.
  EXPECT_THAT(app().Controls(), ElementsAre("DialogOutside", "DialogCancel", "DialogOk"));

  // A tap in the corner, without movement or duration, lands beside the dialog. It may not close a
  // dialog that is there to block the app.
  app().Stroke({10, 10}, {}, 0);
  app().Wait(2);
  EXPECT_THAT(app().Controls(), ElementsAre("DialogOutside", "DialogCancel", "DialogOk"));
  Press("DialogCancel");
  EXPECT_FALSE(app().running());
}

TEST_F(Account, ARecommendedUpdateCanBePutOff) {
  Open();
  AnnounceVersion(3431, "option");
  // Unlike a forced update this one lets the start come to its end, and its cancel button closes
  // the dialog without quitting.
  Start();
  EXPECT_TRUE(app().Shows("We recommend that you update to the last version"));
  Press("DialogCancel");
  EXPECT_THAT(app().TakeEventLines("Application"), ElementsAre(HasSubstr("app_update_cancel")));
  Press("Continue");
  app().WaitForScene("SceneHome");
}

TEST_F(Account, APauseAtAnyMomentOfTheStartLosesNeitherSettingsNorRecord) {
  Launch();
  SignInAnonymously();
  const Lengths history{{Meditate(600), 600}};
  GameState::Instance->MeditationTimer = 900;
  app().Quit();
  for (const int frames : {1, 2, 5, 20, 40, 80}) {
    SCOPED_TRACE(frames);
    // The delay spreads the answers over many frames, so the quits below fall between different
    // steps of the start.
    Open().SetLatency(0.3);
    app().Frames(frames);
    app().Quit();
    // A quit before the settings or the record have been read may not save the defaults in their
    // place, neither on the device nor in the cloud.
    EXPECT_EQ(app().StoredSettings()["MeditationTimer"], 900);
    EXPECT_EQ(LocalHistory(), history);
    EXPECT_EQ(app().Cloud()["ps"]["M"], 600);
  }
}

TEST_F(Account, ThePauseReportsThisRunsMeditationAndTheTimeAway) {
  Launch();
  Meditate(600);
  Relaunch();
  Meditate(45);
  // Empties the list, so that only the events of the pause are compared below.
  app().TakeEvents();
  app().Background();
  app().Wait(30);
  app().Foreground();
  // The 600 s of the earlier run may not be counted in: the session reports 45 and not 645.
  EXPECT_THAT(app().TakeEventLines("Application"), ElementsAre(HasSubstr(R"("meditation_time_session":45,)"),
                                                               HasSubstr(R"("time_in_background":30)")));
}

TEST_F(Account, AnOldRecordIsMigratedOnceAndOnlyWithTheNetwork) {
  const auto migrations = [] {
    return std::ranges::count(record().playerStats.OnboardingHistory, eOnboardingState::FinishedAsOldUser);
  };
  const auto leave_as_version = [this](int version) {
    record().playerStats.AppVersion = version;
    // The time stamp goes with the version, so that the lowered number counts as the latest change
    // and is not replaced by the cloud's copy at the next start.
    record().playerStats.oTimeStampUpdate();
    app().Quit();
  };
  Launch();
  SignInThroughThePanel();
  // The two sides of the limit: 3300 is left as it is, 3299 is migrated.
  leave_as_version(3300);
  Launch();
  EXPECT_EQ(migrations(), 0);

  leave_as_version(3299);
  Open().SetNetwork(false);
  app().Wait(10);
  EXPECT_TRUE(app().Shows("Resonel is designed to work offline."));
  EXPECT_FALSE(new_cloud_user);
  app().SetNetwork(true);
  Start();
  EXPECT_EQ(migrations(), 1);

  leave_as_version(3299);
  Launch();
  // The version is old once more, yet the count stays at 1, so the entry in the history must keep
  // the migration from running twice.
  EXPECT_EQ(migrations(), 1);
  EXPECT_EQ(app().Cloud()["ps"]["V"], 3430);
  EXPECT_EQ(app().Cloud()["ps"]["OH"].AsArray().back(), 49);
}

TEST_F(Account, TheQuitAfterADeletionIsTheLastThingReported) {
  Launch();
  SignInThroughThePanel();
  Relaunch();
  ConfirmTheDeletion();
  // Drops the events up to the notice, so the list below has just what comes after it.
  app().TakeEvents();
  Press("DialogOk");
  EXPECT_FALSE(app().running());
  EXPECT_THAT(app().TakeEventLines("Application"), ElementsAre(HasSubstr(R"("quit")")));
}

TEST_F(Account, WhatWasDeletedStaysDeleted) {
  constexpr char kSecret[] = "I am braver than I think";
  // The log lies in the folder that is searched after the deletion, so an e-mail address left in
  // it would be found.
  const KeptLog kept_log(FolderOf(kPhone) / "resonel.log");
  Launch();
  SignInThroughThePanel();
  const std::string node = UserNode();
  Meditate(600);
  record().messaging.Value = kSecret;
  record().messaging.oTimeStampUpdate();
  cloud().SaveMessagesLocalSerialized(GameState::Instance->MessageList);
  Relaunch();
  // Sets a second copy aside next to the record, with the secret in it. The deletion has to take
  // this one too.
  Service<platform::FileSystem>().KeepUnreadable(FolderOf(kPhone) / "playerdata.dat", kSecret);

  DeleteThroughTheDialogs();
  EXPECT_EQ(app().Node(node), nullptr);
  EXPECT_EQ(app().StoredSettings().Dump(), "{}");
  ExpectNothingPersonalOnTheDevice({kSecret, kEmail});

  Launch();
  EXPECT_EQ(new_cloud_user, true);
  // The same account again: had anything survived in the cloud, this sign-in would bring it back.
  SignInThroughThePanel();
  EXPECT_THAT(LocalHistory(), IsEmpty());
  EXPECT_EQ(record().playerStats.MeditationTimeTotal, 0);
}

TEST_F(Account, ADeletionTakesTheMergedAnonymousNodeAndNoOtherDeviceBringsItBack) {
  constexpr char kSecret[] = "I am braver than I think";
  Launch(kTablet);
  SignInThroughThePanel();
  Meditate(1200);
  Relaunch(kPhone);
  SignInAnonymously();
  const std::string anonymous = UserNode();
  Meditate(600);
  // Gives the anonymous node a push token and a text of its own, which the deletion must find
  // although the player has moved on to the Google account by then.
  cloud().UpdateMessagingToken("push-token-of-the-phone");
  cloud().UpdateMessagingAfirmationText(kSecret);
  app().Wait(1);
  ASSERT_EQ(app().Node(anonymous + "/me/T"), "push-token-of-the-phone");
  SignInThroughThePanel();
  const std::string node = UserNode();
  ASSERT_EQ(CloudHistory().size(), 2u);
  DeleteThroughTheDialogs();
  EXPECT_EQ(app().Node(anonymous), nullptr);
  EXPECT_EQ(app().Node(node), nullptr);

  // The tablet still has its 1200 s on disk and may not upload them before it has heard of the
  // deletion.
  Launch(kTablet);
  app().WaitUntil([&] { return app().Shows("Your data has been deleted on another device."); });
  EXPECT_EQ(app().Node(node), nullptr);
  EXPECT_FALSE(std::filesystem::exists(FolderOf(kTablet) / "playerdata.dat"));
  Press("DialogOk");
  EXPECT_FALSE(app().running());
  // Asked again after the quit, since a save on the way out could create the node anew.
  EXPECT_EQ(app().Node(node), nullptr);
  EXPECT_EQ(app().StoredSettings().Dump(), "{}");

  // The backend keeps the account, and nothing that the player wrote or that names them.
  Kill();
  platform::Sqlite store(options.configuration.backend_folder / "store.sqlite", "");
  std::vector<std::string> kept;
  // Collects whatever is left below users/, with its path, so that a leftover shows up in the
  // failure message.
  store.Run("SELECT path || ' ' || json FROM leaves WHERE path LIKE 'users/%'", {},
            [&](const platform::Sqlite::Row& row) { kept.push_back(row.Text(0)); });
  store.Run("SELECT id || ' ' || issuer || ' ' || email || name FROM accounts", {},
            [&](const platform::Sqlite::Row& row) { kept.push_back(row.Text(0)); });
  // Just one line may be left, the Google account's, with nothing after the issuer where the
  // e-mail and the name would stand. Its id is the node without the first part: "users/abc" gives
  // "abc".
  EXPECT_THAT(kept, ElementsAre(node.substr(node.find('/') + 1) + " local/google "));

  for (const Gadget gadget : {kTablet, kPhone}) {
    Launch(gadget);
    EXPECT_EQ(new_cloud_user, true);
    SignInThroughThePanel();
    EXPECT_EQ(UserNode(), node);
    EXPECT_THAT(LocalHistory(), IsEmpty());
    EXPECT_THAT(CloudHistory(), IsEmpty());
    EXPECT_EQ(record().playerStats.MeditationTimeTotal, 0);
    EXPECT_NE(record().messaging.Value, kSecret);
  }
}

// The answer to the sign-in never reached the device, which goes on as the anonymous player it was: a
// deletion of the account's data on another device leaves that player alone.
TEST_F(Account, ADeletionLeavesTheAnonymousAccountOfADeviceThatNeverHeardItsSignIn) {
  Launch(kPhone);
  SignInAnonymously();
  const std::string anonymous = UserNode();
  const Lengths sessions{{Meditate(600), 600}};
  app().SetAccount(kEmail);
  // The request goes out and its answer is a minute away, so the kill 2 s later makes sure that
  // the device never hears it.
  app().SetLatency(60);
  Follow("signUp");
  Press("SignInGoogle");
  app().Wait(2);
  Kill();

  Launch(kTablet);
  SignInThroughThePanel();
  // The Google account must have a node of its own, or the deletion would rightly take the
  // anonymous player's data.
  ASSERT_NE(UserNode(), anonymous);
  DeleteThroughTheDialogs();

  // Started twice, since something wrong that the first start stores might show only at the
  // second.
  for (int start = 0; start < 2; ++start) {
    Launch(kPhone);
    app().Wait(2);
    EXPECT_FALSE(app().Shows("deleted"));
    EXPECT_EQ(UserNode(), anonymous);
    EXPECT_TRUE(record().playerStats.IsAnonymous());
    EXPECT_EQ(LocalHistory(), sessions);
    EXPECT_EQ(CloudHistory(), sessions);
    app().Quit();
  }
}

TEST_F(Account, AKillAsADeviceHearsOfTheDeletionBringsNothingBack) {
  std::string node;
  KillTheTabletAsItHearsOfTheDeletion(/*network=*/true, node);
  // A failed ASSERT in the helper ends the helper alone, so the test has to stop itself.
  if (HasFatalFailure()) return;

  Launch(kTablet);
  SignInThroughThePanel();
  EXPECT_EQ(UserNode(), node);
  EXPECT_THAT(LocalHistory(), IsEmpty());
  EXPECT_THAT(CloudHistory(), IsEmpty());
}

// Killed as it hears of the deletion, a device says so at its next start at once, also without the network,
// before the player can meditate into a copy that would go when it heard of the deletion again.
TEST_F(Account, AKillAsADeviceHearsOfTheDeletionIsToldAtAnOfflineStart) {
  std::string node;
  KillTheTabletAsItHearsOfTheDeletion(/*network=*/false, node);
  if (HasFatalFailure()) return;

  Launch(kTablet);
  EXPECT_EQ(new_cloud_user, true);
  // The news was told and confirmed in the helper, so this start is a new player's and does not
  // tell it again.
  EXPECT_FALSE(app().Shows("on another device"));
}

// From the confirmation on, the deletion is the player's last word: a start after a quit or a kill at any
// moment finishes it, and nothing of the old record comes back.
TEST_F(Account, ADeletionCutShortAtAnyMomentIsFinishedByTheNextStart) {
  constexpr char kSecret[] = "I am braver than I think";
  const KeptLog kept_log(FolderOf(kPhone) / "resonel.log");
  std::set<std::string> deleted;
  for (const bool kill : {false, true}) {
    // From 0 to 2.5 s in steps of a tenth, once closed and once killed: 52 runs in all.
    for (int tenths = 0; tenths <= 25; ++tenths) {
      SCOPED_TRACE(
          fmt::format("{} {:.1f} s after the confirmation", kill ? "killed" : "closed", tenths / 10.0));
      Launch();
      SignInThroughThePanel();
      const std::string node = UserNode();
      // Looks at the keys and not for an empty history: the anonymous session that ends each round
      // is carried into the Google account by the next sign-in and may be there.
      EXPECT_THAT(CloudHistory(), Each(testing::Key(Not(testing::AnyOfArray(deleted)))));
      deleted.insert(Meditate(600));
      cloud().UpdateMessagingAfirmationText(kSecret);
      GameState::Instance->MeditationTimer = 900;
      cloud().SaveMessagesLocalSerialized(GameState::Instance->MessageList);
      auto& notifications = Service<platform::Notifications>();
      notifications.RegisterChannel({.id = "reminders"});
      // Due in a day, so it is still pending at the deletion, and it carries the player's own
      // text. It has to be cancelled along with the data.
      notifications.Schedule(
          {.title = "Affirmation", .text = kSecret, .fire_time = DateTime::Now() + std::chrono::days(1)},
          "reminders");
      Relaunch();
      // The history has to be in the cloud before the deletion, or its absence afterwards would
      // prove nothing.
      ASSERT_THAT(app().Cloud()["hi"]["HR"].AsObject(), Not(IsEmpty()));

      Follow("deleteAcc");
      Press("DialogInput");
      app().Type("delete permanently");
      app().WaitUntil([&] { return app().Reaches("DialogOk"); });
      app().Wait(kFade);
      // Tapped directly, so that the tenths below are counted from the confirmation itself.
      app().Tap("DialogOk");
      app().Wait(tenths / 10.0);
      kill ? Kill() : app().Quit();

      Open();
      app().WaitUntil([&] { return app().Shows("User data deleted."); });
      EXPECT_FALSE(app().Shows("on another device"));
      EXPECT_EQ(app().Node(node + "/hi"), nullptr);
      EXPECT_EQ(app().Node(node + "/me"), nullptr);
      EXPECT_EQ(app().StoredSettings().Dump(), "{}");
      EXPECT_THAT(app().Notifications(), IsEmpty());
      ExpectNothingPersonalOnTheDevice({kSecret, kEmail});
      EXPECT_THAT(app().TakeErrors(), IsEmpty());
      EXPECT_LE(app().log().Count("The account's data has been deleted."), 1);
      Press("DialogOk");
      EXPECT_FALSE(app().running());

      Launch();
      EXPECT_EQ(new_cloud_user, true);
      EXPECT_THAT(LocalHistory(), IsEmpty());
      EXPECT_NE(record().messaging.Value, kSecret);
      // A new player after the deletion must be left alone: a deletion still pending may not take
      // the fresh 60 s, and no old session may join them.
      SignInAnonymously();
      const Lengths fresh{{Meditate(60), 60}};
      app().Background();
      app().Wait(1);
      EXPECT_EQ(CloudHistory(), fresh);
      EXPECT_NE(app().Cloud()["me"]["V"], kSecret);
      app().Quit();
    }
  }
}

// The backend has deleted the data, and its answer is lost with the app: the next start hears that the data
// is gone as the answer it waited for, not as news from another device.
TEST_F(Account, AKillBeforeTheDeletionIsAnsweredIsToldAsThisDevicesDeletion) {
  const std::string node = AskForTheDeletionOnASlowNetwork();
  ASSERT_TRUE(app().Shows("Processing..."));
  // The backend has already deleted the data while the app still shows that it is waiting, so only
  // the answer is missing.
  ASSERT_EQ(app().Node(node + "/hi"), nullptr);

  // Replaces the run that is still waiting, 2 s into the 8 s, so that the answer never gets to it.
  Open();
  app().WaitUntil([&] { return app().Shows("User data deleted."); });
  ExpectToldAsThisDevicesDeletion();
  EXPECT_FALSE(std::filesystem::exists(FolderOf(kPhone) / "playerdata.dat"));
  Press("DialogOk");
  EXPECT_FALSE(app().running());

  Launch();
  EXPECT_EQ(new_cloud_user, true);
  EXPECT_THAT(LocalHistory(), IsEmpty());
}

// The request reaches the backend on a slow network that then drops, and is asked again; once the network is
// back, the first one turns out to have worked. What follows from it (the repeat, the node's listeners) only
// confirms what this device asked for.
TEST_F(Account, ADeletionAskedAgainOnASlowNetworkThatDropsIsToldOnceAsThisDevicesDeletion) {
  const std::string node = AskForTheDeletionOnASlowNetwork();
  app().SetNetwork(false);
  // The network goes 2 s after the request and stays away for 3 s, so it is down before the first
  // answer is due at 8 s.
  app().Wait(3);
  ASSERT_TRUE(app().Shows("Processing..."));
  app().SetNetwork(true);
  app().SetLatency(0);
  app().WaitUntil([&] { return app().Shows("User data deleted."); }, 30);
  EXPECT_EQ(app().Node(node + "/hi"), nullptr);
  ExpectToldAsThisDevicesDeletion();
  Press("DialogOk");
  EXPECT_FALSE(app().running());
}

}  // namespace
}  // namespace resonel

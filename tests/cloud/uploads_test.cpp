/*
 * Checks what the cloud manager uploads and when, by changing the local record, pausing the app
 * and comparing the server's tree afterwards. A section such as me, ps or hi is marked as changed
 * through its time stamp, and a pause sends the marked ones. SetNode plays another device that
 * writes to the same user, while latency, a lost network and refused writes delay or spoil the
 * answers. The common rule is that a local change is not lost and does not overwrite something
 * newer.
 */
#include "support/cloud_test.h"

namespace resonel {
namespace {

using platform::Json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;

class Uploads : public CloudTest {
 protected:
  Uploads() {
    Launch();
    SignInAnonymously();
  }

  // Going to the background starts the upload. The half second afterwards lets the answer arrive
  // only while the latency is short, so a test with a longer one has to wait on its own.
  void Pause() {
    app().Background();
    app().Foreground();
    app().Wait(0.5);
  }
  // Asks for the pending update without sending it and keeps just the section keys, so an empty
  // list means that nothing waits for upload.
  static std::vector<std::string> ChangedSections() {
    std::vector<std::string> keys;
    const Json update = cloud().UpdateDataAsyncDataCheck();
    for (const auto& [key, value] : update.AsObject()) keys.push_back(key);
    return keys;
  }
};

TEST_F(Uploads, APauseSendsTheChangedSectionsAndAdoptsTheServersTime) {
  EXPECT_THAT(ChangedSections(), IsEmpty());
  record().messaging.Active = true;
  record().messaging.oTimeStampUpdate();
  EXPECT_THAT(ChangedSections(), ElementsAre("me"));

  Pause();
  EXPECT_EQ(app().Cloud()["me"]["A"], true);
  // The local stamp has to take the server's value both in memory and in the stored copy. Were the
  // mark to stay in either, the section would count as changed again.
  EXPECT_EQ(record().messaging.lTimeStamp(), app().Cloud()["TS"].AsInt());
  EXPECT_EQ(cloud().LoadPlayerDataLocalSerialized()->lTimeStamp(), app().Cloud()["TS"].AsInt());
  EXPECT_THAT(ChangedSections(), IsEmpty());
}

TEST_F(Uploads, NoEventMarksAnUnsentChangeAsSent) {
  record().playerStats.MeditationTimeTotal = 60;
  record().playerStats.oTimeStampUpdate();
  // At 0.2 seconds the first upload, which carries 60, is still unanswered when 90 is set below.
  // Its answer must not clear the newer mark.
  app().SetLatency(0.2);
  app().Background();
  app().Foreground();
  // One change comes while the earlier upload is still on its way, and one is overtaken by another device.
  record().playerStats.MeditationTimeTotal = 90;
  record().playerStats.oTimeStampUpdate();
  record().messaging.Active = true;
  record().messaging.oTimeStampUpdate();
  // One above the common stamp makes the other device's section the later one while the switch is
  // still unsent. The event that this raises must not clear the mark either.
  app().SetNode(UserNode() + "/me/TS", app().Cloud()["TS"].AsInt() + 1);
  app().Wait(1);

  Pause();
  EXPECT_EQ(app().Cloud()["ps"]["M"], 90);
  EXPECT_EQ(app().Cloud()["me"]["A"], true);
}

// This device has not read the other's text, which may be the later.
TEST_F(Uploads, AChangeOfTheSwitchLeavesTheCloudsAffirmationAsItIs) {
  record().messaging.Value = "I am calm";
  // The text has a time of its own, apart from the section's stamp. The local 1000 is older than
  // the 2000 in the cloud, so an upload of the switch has to leave V and VT alone.
  record().messaging.lValueTime = 1000;
  app().SetNode(UserNode() + "/me/V", "I am the sea");
  app().SetNode(UserNode() + "/me/VT", 2000);
  record().messaging.Active = true;
  record().messaging.oTimeStampUpdate();
  Pause();
  EXPECT_EQ(app().Cloud()["me"]["A"], true);
  EXPECT_EQ(app().Cloud()["me"]["V"], "I am the sea");
  EXPECT_EQ(app().Cloud()["me"]["VT"], 2000);
}

TEST_F(Uploads, AnotherDevicesStampIsAdoptedButItsSectionIsNotOverwritten) {
  const int64_t later = app().Cloud()["TS"].AsInt() + 1;
  app().SetNode(UserNode() + "/ps/M", 900);
  app().SetNode(UserNode() + "/ps/TS", later);
  app().Wait(0.5);
  // The later stamp is taken over without a pause. The pause that follows must then not put the
  // local minutes over the 900.
  EXPECT_EQ(record().playerStats.lTimeStamp(), later);
  Pause();
  EXPECT_EQ(app().Cloud()["ps"]["M"], 900);
}

TEST_F(Uploads, NoUploadRemovesOrShortensAnotherDevicesRecords) {
  const std::string shared = Meditate(60);
  app().Wait(0.5);
  // The shared record grows from 60 to 120 and a second one appears, as if written elsewhere. The
  // history is then marked and uploaded, which must keep both the longer length and the other key.
  app().SetNode(UserNode() + "/hi/HR/" + shared + "/L", 120);
  app().SetNode(UserNode() + "/hi/HR/other", Json::Object{{"TS", 1000}, {"L", 45}, {"T", 0}});
  record().history.oTimeStampUpdate();
  Pause();
  EXPECT_EQ(CloudHistory(), (Lengths{{shared, 120}, {"other", 45}}));

  // A reset brings the total back to 0, but the records in the cloud stay.
  cloud().ResetProgress();
  app().Wait(0.5);
  EXPECT_EQ(app().Cloud()["ps"]["M"], 0);
  EXPECT_THAT(CloudHistory(), SizeIs(2));
}

TEST_F(Uploads, ARecordThatIsOnItsWayIsNotSentASecondTime) {
  // With a minute of latency the record is still on its way when the network goes down.
  app().SetLatency(60);
  const std::string key = Meditate(60);
  app().SetNetwork(false);  // stored, but the answer is lost
  record().history.oTimeStampUpdate();
  Pause();

  // On the server the record has grown to 120 meanwhile, so sending the first 60 again would
  // shorten it and show in the last check.
  app().SetNode(UserNode() + "/hi/HR/" + key + "/L", 120);
  app().SetLatency(0);
  // Writes that go out on reconnecting are refused, which leaves the upload of the last pause to
  // be judged.
  app().SetRejecting(true);
  app().SetNetwork(true);
  app().Wait(1);
  app().SetRejecting(false);
  Pause();
  EXPECT_EQ(CloudHistory(), (Lengths{{key, 120}}));
}

TEST_F(Uploads, AHistoryRecordGoesToItsOwnPathAndMovesTheStamps) {
  const Json before = app().Cloud();
  const std::string key = Meditate(60);
  EXPECT_TRUE(Await(cloud().UpdateHistoryRecord(key, HistoryRecord(90, eHistoryType::Meditation))));
  app().Wait(0.5);
  EXPECT_EQ(CloudHistory(), (Lengths{{key, 90}}));
  // The write goes to a single record, yet it has to raise the stamp of the section too, and the
  // local history then carries the same value as the common stamp.
  EXPECT_GT(app().Cloud()["hi"]["TS"].AsInt(), before["TS"].AsInt());
  EXPECT_EQ(record().history.lTimeStamp(), app().Cloud()["TS"].AsInt());
}

TEST_F(Uploads, ARefusedRecordIsReportedAndTravelsWithTheNextUpload) {
  app().SetRejecting(true);
  // The refusal is returned as false, but the record stays in the local history. The first pause
  // is refused as well, and the second one delivers it.
  EXPECT_FALSE(Await(cloud().UpdateHistoryRecord("k", HistoryRecord(90, eHistoryType::Meditation))));
  record().playerStats.OnboardingHistoryStateAddNoAnalytics(eOnboardingState::SceneHome, true, true);
  Pause();
  app().SetRejecting(false);
  Pause();
  EXPECT_EQ(CloudHistory(), (Lengths{{"k", 90}}));
  EXPECT_EQ(app().Cloud()["ps"]["OH"], Json(Json::Array{40, 21}));
}

TEST_F(Uploads, ARecordThatIsAnsweredBetweenTwoAccountsGoesToTheNewOne) {
  // The insert is still unanswered when the sign-in begins to change the account. The record must
  // end up under the new user once, and without an error.
  app().SetLatency(0.3);
  cloud().InsertHistoryRecord(HistoryRecord(60, eHistoryType::Meditation));
  SignInWithGoogle();
  EXPECT_THAT(app().TakeErrors(), IsEmpty());
  EXPECT_THAT(CloudHistory(), SizeIs(1));
}

TEST_F(Uploads, WithoutTheCloudARecordGetsAUuidAndIsMarkedAndSavedAtOnce) {
  cloud().IsInitialized = false;
  const std::string key = Meditate(60);
  // The key is made on the device as a version 4 UUID: the fixed 4 is the version, and one of 8,
  // 9, a or b is the variant.
  EXPECT_THAT(key, MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  const CloudManager::Record stored = cloud().LoadPlayerDataLocalSerialized();
  EXPECT_TRUE(stored->history.HistoryRecords.Contains(key));
  // Placeholders in the stored copy show that the marks were saved before any pause, so they would
  // survive the end of the app.
  EXPECT_TRUE(stored->history.oTimeStamp.IsPlaceholder());
  EXPECT_TRUE(stored->oTimeStamp.IsPlaceholder());
  Pause();
  EXPECT_THAT(CloudHistory(), IsEmpty());

  // The forced insert reaches the cloud although the flag is still off. It is the only entry
  // there, so the earlier local record is not sent along with it.
  const std::string forced =
      Await(cloud().InsertHistoryRecord__(HistoryRecord(30, eHistoryType::Meditation)));
  EXPECT_EQ(CloudHistory(), (Lengths{{forced, 30}}));
}

TEST_F(Uploads, AnOnboardingRowIsWrittenAtOnceAndLeavesOtherStatisticsMarked) {
  // The mark alone puts a section into the update, even though no field has changed.
  record().playerStats.oTimeStampUpdate();
  record().playerStats.OnboardingHistoryStateAddNoAnalytics(eOnboardingState::SceneHome, true, true);
  app().Wait(0.5);
  EXPECT_EQ(app().Cloud()["ps"]["OH"], Json(Json::Array{40, 21}));
  EXPECT_EQ(app().Cloud()["ps"]["TS"], app().Cloud()["TS"]);
  // The row has gone out with a stamp of its own, but the earlier mark must stay, since the other
  // fields of the section have not been sent.
  EXPECT_THAT(ChangedSections(), ElementsAre("ps"));
}

TEST_F(Uploads, APartialUpdateTellsSuccessRefusalAndTimeOutApart) {
  const auto update = [this](const char* name) {
    const UpdateOutcome outcome = Await(cloud().UpdateChildData(Json::Object{{"/name/", name}}, false));
    return std::pair(outcome.result, outcome.timeout);
  };
  EXPECT_EQ(update("stored"), std::pair(true, false));
  app().SetRejecting(true);
  EXPECT_EQ(update("refused"), std::pair(false, false));
  app().SetRejecting(false);
  app().SetNetwork(false);
  EXPECT_EQ(update("late"), std::pair(false, true));
  app().SetNetwork(true);
  app().Wait(0.5);
  // A time-out says nothing about the write itself: it stays queued and arrives once the network
  // is back.
  EXPECT_EQ(app().Cloud()["name"], "late");

  app().SetRejecting(true);
  // Three seconds are more than the update waits for, so the refusal arrives after the time-out
  // was reported and can show only in the log.
  app().SetLatency(3);
  app().TakeErrors();
  EXPECT_EQ(update("refused late"), std::pair(false, true));
  app().Wait(3);
  EXPECT_THAT(app().TakeErrors(), ElementsAre(testing::StartsWith("UpdateChildData failed")));

  // With the database taken offline the write is ended at once instead of waiting, so there is
  // neither success nor time-out.
  Service<platform::Database>().GoOffline();
  EXPECT_EQ(update("cancelled"), std::pair(false, false));
}

TEST_F(Uploads, AWholeUploadCallsBackOnlyAfterASuccess) {
  int completions = 0;
  record().name = "Ada";
  // The refusing round comes first, so a callback after a failure would lift the count above 0. In
  // the second round the awaited call and the plain one add one each, which makes 2.
  for (const bool rejecting : {true, false}) {
    app().SetRejecting(rejecting);
    EXPECT_EQ(Await(cloud().SaveDataAsync(true, [&] { ++completions; })), !rejecting);
    cloud().SaveData(false, [&] { ++completions; });
    app().Wait(0.5);
    EXPECT_EQ(completions, rejecting ? 0 : 2);
  }
  EXPECT_EQ(app().Cloud()["name"], "Ada");
}

TEST_F(Uploads, DeveloperSessionsGoBackInTime) {
  for (int i = 0; i < 3; ++i) Await(cloud().TestIncreasePlayerData());
  app().Wait(0.5);
  EXPECT_THAT(CloudHistory(), SizeIs(3));
  std::vector<int64_t> minutes;
  for (const auto& [key, session] : record().history.HistoryRecords)
    minutes.push_back(session.lTimeStamp() / 60'000);
  // The values are whole minutes and a day has 1440. The second session therefore lies less than
  // half an hour before the first or more than a day, and the third at least 1460 minutes before
  // the first.
  EXPECT_THAT(minutes[0] - minutes[1], testing::AnyOf(testing::Lt(30), testing::Ge(1445)));
  EXPECT_GE(minutes[0] - minutes[2], 1460);
}

TEST_F(Uploads, ANewPushTokenIsStoredOnceAndItsMessagesAreLogged) {
  const std::string token = record().messaging.Token;
  EXPECT_EQ(app().Cloud()["me"]["T"], token);
  cloud().InitializeMessaginig();
  app().SendPush(token, Json::Object{{"data", Json::Object{{"mood", "calm"}}}});
  app().Wait(0.5);
  EXPECT_EQ(app().log().Count("Received a new message"), 1);
  EXPECT_EQ(app().log().Count("  mood: calm"), 1);

  cloud().OnTokenReceived("fresh");
  app().Wait(0.5);
  const Json after = app().Cloud();
  EXPECT_EQ(after["me"]["T"], "fresh");
  // Hearing the same token again must leave the whole tree as it was, stamps included, even after
  // a pause.
  cloud().OnTokenReceived("fresh");
  Pause();
  EXPECT_EQ(app().Cloud(), after);
}

}  // namespace
}  // namespace resonel

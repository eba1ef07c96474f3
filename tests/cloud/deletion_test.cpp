/*
 * Checks that deleting a user's data either removes it in the cloud and on the phone or fails and
 * leaves both whole. The fixture begins with a signed-in user and a 600-second session, followed
 * by a relaunch. Refusals, latency and a lost network are set on the app before the call or while
 * it is under way.
 */
#include "support/cloud_test.h"

namespace resonel {
namespace {

class Deletion : public CloudTest {
 protected:
  Deletion() {
    Launch();
    SignInWithGoogle();
    node = UserNode();
    key = Meditate(600);
    Relaunch();
  }

  bool HasLocalFile() const { return std::filesystem::exists(FolderOf(kPhone) / "playerdata.dat"); }
  // Lifting the refusal before the pause lets its write through, so the cloud check also covers a
  // record that had to be put back.
  void ExpectFailureWithNothingDeleted() {
    app().Wait(1.5);
    EXPECT_TRUE(app().Shows("Data deletation failed."));
    EXPECT_TRUE(HasLocalFile());
    EXPECT_TRUE(app().StoredSettings().Find("MeditationTimer"));
    EXPECT_TRUE(cloud().IsInitialized);

    app().SetRejecting(false);
    app().Background();
    EXPECT_EQ(CloudHistory(), (Lengths{{key, 600}}));
    EXPECT_EQ(app().Cloud()["ps"]["M"], 600);
  }

  std::string node, key;
};

TEST_F(Deletion, WaitsForASlowServerAndNoPauseMeanwhileBringsAnythingBack) {
  app().SetLatency(3);
  const Task<bool> deletion = cloud().DeleteUserData();
  // Fresh stamps give the pause something to write, which must not bring back the node being
  // deleted.
  record().playerStats.oTimeStampUpdate();
  record().messaging.oTimeStampUpdate();
  app().Background();
  app().Foreground();
  app().Wait(3.3);
  EXPECT_TRUE(HasLocalFile());

  EXPECT_TRUE(Await(deletion));
  EXPECT_FALSE(HasLocalFile());
  EXPECT_EQ(app().Node(node), nullptr);
}

TEST_F(Deletion, ARefusalIsAFailure) {
  app().SetRejecting(true);
  EXPECT_FALSE(Await(cloud().DeleteUserData()));
  ExpectFailureWithNothingDeleted();
}

TEST_F(Deletion, WaitsForTheNetworkAndARefusalAtTheNextStartLeavesTheRecordToTheCloud) {
  app().SetNetwork(false);
  const Task<bool> deletion = cloud().DeleteUserData();
  app().Wait(5);
  EXPECT_FALSE(deletion.Finished());
  EXPECT_TRUE(HasLocalFile());
  // DeleteUserData is not called again after the kill, so the dialog shows that the next start
  // took up the pending deletion.
  Kill();
  Open().SetRejecting(true);
  app().WaitUntil([&] { return app().Shows("Data deletation failed."); });
  EXPECT_EQ(UserNode(), node);
  app().SetRejecting(false);
  Press("DialogOk");

  Relaunch();
  EXPECT_EQ(UserNode(), node);
  EXPECT_EQ(LocalHistory(), (Lengths{{key, 600}}));
  EXPECT_EQ(record().playerStats.MeditationTimeTotal, 600);
}

TEST_F(Deletion, TheOlderRouteDeletesTheAccountToo) {
  EXPECT_TRUE(Await(cloud().DeleteUserData_()));
  app().Wait(1.5);
  EXPECT_TRUE(app().Shows("User data deleted."));
  EXPECT_EQ(app().Node(node), nullptr);
  // Quitting must not write the local file anew.
  app().Quit();
  EXPECT_FALSE(HasLocalFile());

  Launch();
  SignInWithGoogle();
  // The same sign-in gets a new node, so the old account is gone.
  EXPECT_NE(UserNode(), node);
}

TEST_F(Deletion, TheOlderRouteFailsWhenTheAccountCannotBeDeletedAndRestoresTheRecord) {
  const Task<bool> deletion = cloud().DeleteUserData_();
  // The cloud record is already gone here, so the refusal hits the account's deletion.
  ASSERT_EQ(app().Node(node), nullptr);
  app().SetRejecting(true);
  EXPECT_FALSE(Await(deletion));
  ExpectFailureWithNothingDeleted();
}

}  // namespace
}  // namespace resonel

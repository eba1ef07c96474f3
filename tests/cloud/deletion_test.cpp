#include "support/cloud_test.h"

namespace resonel {
namespace {

using platform::Json;

// Takes removals, refuses every other write, and answers no read.
class RemovalsOnly final : public platform::Database {
  void EnablePersistence() override {}
  void DisablePersistence() override {}
  void Purge() override {}
  void GoOffline() override {}
  std::string NewKey() override { return "key"; }
  Task<> Write(Json changes) override {
    if (!changes.AsObject().begin()->second.IsNull()) throw std::runtime_error("refused");
    co_return;
  }
  Task<platform::Snapshot> Read(const std::string&) override { co_return {}; }
  void AddListener(ListenerId, std::function<void(const platform::ValueEvent&)>) override {}
  void RemoveListener(const ListenerId&) override {}
};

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
  record().playerStats.oTimeStampUpdate();
  record().messaging.oTimeStampUpdate();
  app().Background();
  app().Foreground();
  app().Wait(3.3);
  EXPECT_TRUE(HasLocalFile());

  EXPECT_TRUE(Await(deletion));
  EXPECT_FALSE(HasLocalFile());
  EXPECT_EQ(app().Node(node + "/ps/M"), 0);
  EXPECT_EQ(app().Node(node + "/me"), nullptr);
}

TEST_F(Deletion, FailsWhenOnlyItsUpdateIsRefused) {
  Open().engine().Provide<platform::Database>(std::make_shared<RemovalsOnly>());
  Start();
  EXPECT_FALSE(Await(cloud().DeleteUserData()));
  EXPECT_TRUE(HasLocalFile());
}

TEST_F(Deletion, ARefusalIsAFailure) {
  app().SetRejecting(true);
  EXPECT_FALSE(Await(cloud().DeleteUserData()));
  ExpectFailureWithNothingDeleted();
}

TEST_F(Deletion, TheOlderRouteDeletesTheAccountToo) {
  EXPECT_TRUE(Await(cloud().DeleteUserData_()));
  app().Wait(1.5);
  EXPECT_TRUE(app().Shows("User data deleted."));
  EXPECT_EQ(app().Node(node), nullptr);
  app().Quit();
  EXPECT_FALSE(HasLocalFile());

  Launch();
  SignInWithGoogle();
  EXPECT_NE(UserNode(), node);
}

TEST_F(Deletion, TheOlderRouteFailsWhenTheAccountCannotBeDeletedAndRestoresTheRecord) {
  const Task<bool> deletion = cloud().DeleteUserData_();
  ASSERT_EQ(app().Node(node), nullptr);
  app().SetRejecting(true);
  EXPECT_FALSE(Await(deletion));
  ExpectFailureWithNothingDeleted();
}

}  // namespace
}  // namespace resonel

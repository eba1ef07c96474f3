#include "support/cloud_test.h"

namespace resonel {
namespace {

using platform::Json;

constexpr double kFrame = 1.0 / 60;
constexpr double kSilence = 60;  // a server that answers this late has not answered

// The phone is signed in, and it and the cloud hold one session.
class BoundedWaits : public CloudTest {
 protected:
  BoundedWaits() {
    Launch();
    SignInAnonymously();
    Meditate(60);  // its write takes the record out of the cache
    app().Wait(0.5);
    Await(cloud().LoadTSFromServerManaged(false));
  }

  // From the first frame of the wait to the frame in which it has ended, as the app lives it.
  double Seconds(const std::function<Task<bool>()>& start) {
    const double begin = Time::Real();
    const Task<bool> wait = start();
    app().WaitUntil([&] { return wait.Finished(); }, 10);
    return Time::Real() - begin;
  }
  static Task<bool> ReadRecord() {
    const Task<CloudManager::Record> read = cloud().GetPlayerDataFromServerManaged(false);
    const CloudManager::Record server = co_await read;
    co_return server != nullptr;
  }
};

TEST_F(BoundedWaits, EachWaitForTheServerEndsOnTime) {
  app().SetLatency(kSilence);
  record().name = "Ada";  // for the whole upload

  const struct {
    const char* wait;
    double bound;
    std::function<Task<bool>()> start;
  } cases[] = {
      {"a write", 0.98,
       [] { return cloud().UpdateChildData("/name/", Json("a"), /*possibleOffline=*/false); }},
      {"a write without network", 0.18,
       [] { return cloud().UpdateChildData("/name/", Json("b"), /*possibleOffline=*/true); }},
      {"the record probe", 2.2, &ReadRecord},
      {"the whole record", 0.98, [] { return cloud().SaveDataAsync(/*ifInitializedOnly=*/false); }},
  };
  for (const auto& [wait, bound, start] : cases) {
    SCOPED_TRACE(wait);
    const double seconds = Seconds(start);
    EXPECT_GE(seconds, bound - kFrame);
    EXPECT_LE(seconds, bound + kFrame);
  }
}

TEST_F(BoundedWaits, ANetworkLostBeforeTheUploadAtTheStartDelaysNeitherTheStartNorTheRecord) {
  const std::string node = UserNode();
  const Lengths before = CloudHistory();
  Open().SetNode(node, nullptr);  // the cloud has lost the record, and the start uploads it whole
  app().SetLatency(0.3);
  app().WaitUntil([&] { return app().log().Count("SaveDataAsync start") > 0; });
  app().SetNetwork(false);
  const double lost = Time::Real();
  Start();
  EXPECT_LE(Time::Real() - lost, 1.5);
  EXPECT_THAT(initializations, testing::ElementsAre(true));

  Lengths all = before;
  all[Meditate(40)] = 40;
  app().SetNetwork(true);
  app().Wait(2);
  app().Background();
  app().Foreground();
  app().Wait(2);
  EXPECT_EQ(app().Node(node + "/ps/M"), 100);
  EXPECT_EQ(CloudHistory(), all);
}

TEST_F(BoundedWaits, ANetworkLostBeforeTheUploadAtASignInDelaysNeitherTheSyncNorTheRecord) {
  Launch(kTablet);
  const std::string first = Meditate(50);
  app().SetLatency(0.3);
  cloud().SignInAnonymous();
  app().WaitUntil([&] { return app().log().Count("SaveDataAsync start") > 0; });
  app().SetNetwork(false);
  app().WaitUntil([&] { return initializations.size() == 2; }, 1.5);
  EXPECT_THAT(initializations, testing::ElementsAre(false, true));

  const std::string second = Meditate(40);
  app().SetNetwork(true);
  app().Wait(2);
  app().Background();
  app().Foreground();
  app().Wait(2);
  EXPECT_EQ(app().Cloud()["ps"]["M"], 90);
  EXPECT_EQ(CloudHistory(), (Lengths{{first, 50}, {second, 40}}));
}

}  // namespace
}  // namespace resonel

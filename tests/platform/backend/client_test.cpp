/*
 * Runs the backend client against an embedded server in the same process, with a scripted network
 * between them and a clock that moves only when a test moves it. Start stands for killing and
 * reopening the app: it builds a new engine on the same folders, so whatever a test finds
 * afterwards came from disk. The devices "phone" and "tablet" have a folder each and share the one
 * of the backend. Requests are made through the client and their answers arrive in the frames that
 * Wait runs, while server->service() reaches the stored data directly, past the network and the
 * client's cache.
 */
#include "platform/backend/client/client.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>

#include "backend/embedded_backend.h"
#include "platform/backend/auth.h"
#include "platform/backend/backend.h"
#include "platform/backend/database.h"
#include "platform/backend/protocol.h"
#include "platform/backend/push.h"
#include "platform/backend/remote_config.h"
#include "platform/sign_in/local_sign_in.h"
#include "support/full_disk.h"
#include "support/log_capture.h"
#include "support/scripted_network.h"
#include "support/temporary_folder.h"
#include "support/virtual_time.h"

namespace resonel::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Writes down a listener's events as "cache 1", "server null" or "error 3".
struct Ear : Trackable {
  // An error takes precedence over the snapshot. The value is written as JSON, so a node without a
  // value reads "null".
  void Hear(const ValueEvent& event) {
    heard.push_back(event.error
                        ? fmt::format("error {}", static_cast<int>(event.error->code))
                        : (event.snapshot.from_server ? "server " : "cache ") + event.snapshot.value.Dump());
  }
  // Empties the list, so each expectation covers just the events since the previous Take.
  std::vector<std::string> Take() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
};

class BackendClient : public testing::Test {
 protected:
  BackendClient() { Start(); }

  // Kills the running app, if there is one, and starts it on that device.
  void Start(const std::string& device = "phone", const std::string& address = "embedded") {
    engine.reset();
    engine.emplace(time, /*seed=*/1);
    const auto embedded = std::make_shared<backend::EmbeddedBackend>(folder.path() / "backend");
    server = &engine->Provide(embedded);
    server->MakeRepeatable(1);
    ProvideBackendClient(*engine, ScriptedNetwork::Around(embedded), address, folder.path() / device);
    // Persistence is a setting of the running engine, so it has to be switched on again after
    // every restart.
    database().EnablePersistence();
  }

  // Moves the clock by one frame before running each frame, which makes latencies and timeouts
  // exact and independent of the machine's speed.
  void Wait(double seconds = 0.1) {
    for (int frame = 0; frame < FramesIn(seconds); ++frame) {
      time.Advance(std::chrono::duration<double>(kFrameSeconds));
      engine->RunFrame();
    }
  }
  template <typename T>
  T Finish(const Task<T>& task) {
    // A task must not complete within the call that created it. The wait after this lasts 0.1
    // seconds, so Finish suits only work that ends within that time; tests with a longer latency
    // call Wait themselves.
    EXPECT_FALSE(task.Finished()) << "answered inside the call";
    Wait();
    return task.Result();
  }
  // Result throws the error of a failed task, which is caught here. Success gives nullopt, so
  // comparing with a code also fails when the task unexpectedly succeeds.
  template <typename T>
  std::optional<BackendErrorCode> FailureOf(const Task<T>& task) {
    try {
      Finish(task);
    } catch (const BackendError& error) {
      return error.code;
    }
    return std::nullopt;
  }

  ScriptedNetwork& network() { return Service<ScriptedNetwork>(); }
  Auth& auth() { return Service<Auth>(); }
  Database& database() { return Service<Database>(); }
  User SignIn(const std::string& email = "ada@example.org") {
    return Finish(auth().SignIn(Credential::Google(LocalUser(email).id_token)));
  }
  // Needs a signed-in user and follows whoever that is at the moment of the call. Tests that go on
  // after a sign-out therefore keep the Reference instead of calling this again.
  Reference Own(std::string_view path = "") {
    return database().At("users/" + auth().CurrentUser()->id).Child(path);
  }
  Json Stored(const Reference& node) { return server->service().Read(node.path()); }

  // Joins all files of the phone's folder, so that one search can show that a text is in none of
  // them.
  std::string BytesOfDevice() {
    std::string bytes;
    for (const auto& file : fs::directory_iterator(folder.path() / "phone")) {
      std::ifstream stream(file.path());
      bytes.append(std::istreambuf_iterator<char>(stream), {});
    }
    return bytes;
  }

  // Declared before the engine and so destroyed after it: the files are still there while the
  // engine shuts down.
  TemporaryFolder folder;
  LogCapture log;
  ManualTime time{kTestStart};
  std::optional<Engine> engine;
  // Points into the current engine's backend. Start renews it; between engine.reset() and the next
  // Start it must not be used.
  backend::EmbeddedBackend* server = nullptr;
  Ear ear;
};

// However far the device's clock runs ahead, the quickest of the backend's recent answers tells the backend's
// time. A slow clock, or one that an answer's delay could explain, is left as it is.
TEST_F(BackendClient, KnowsTheBackendsClockWhereTheDevicesRunsAhead) {
  using std::chrono::seconds;
  // In the first case the backend is a day behind. An answer that took 2 seconds makes the device
  // look 86,402 seconds ahead, and a quick one then corrects this to 86,400. A backend ahead by a
  // day, or behind by a mere 30 seconds, leaves the device's clock in use.
  const struct {
    seconds backend_behind;
    double heard_slowly, heard_quickly;
  } cases[] = {{seconds(86'400), 86'402, 86'400}, {seconds(-86'400), 0, 0}, {seconds(30), 0, 0}};
  for (const auto& [backend_behind, heard_slowly, heard_quickly] : cases) {
    SCOPED_TRACE(backend_behind.count());
    // The restart also drops the estimate of the previous case, so that each case begins at 0.
    Start();
    server->UseClock([this, behind = backend_behind] { return time.Utc() - behind; });
    const auto device_ahead = [this] {
      return std::chrono::duration<double>(time.Utc() - database().BackendNow()).count();
    };
    EXPECT_EQ(device_ahead(), 0) << "before the first answer, the device's own";
    network().SetLatency(2);
    const Task<User> sign_in = auth().SignIn(Credential::Google(LocalUser("ada@example.org").id_token));
    // Longer than the latency of 2 seconds; Finish would look for the result too early.
    Wait(3);
    ASSERT_TRUE(sign_in.Completed());
    EXPECT_NEAR(device_ahead(), heard_slowly, 0.1);
    network().SetLatency(0);
    Finish(Own("M").Set(1));
    EXPECT_NEAR(device_ahead(), heard_quickly, 0.1);
  }
}

TEST_F(BackendClient, RemembersTheSignInPrivatelyAndForOneBackendOnly) {
  const User user = Finish(auth().SignInAnonymously());
  EXPECT_TRUE(user.anonymous);
  // Signing in anonymously again keeps the present user instead of creating another.
  EXPECT_EQ(Finish(auth().SignInAnonymously()).id, user.id);
  for (const auto& file : fs::directory_iterator(folder.path() / "phone")) {
    EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
  }

  // The same device folder with another backend's address must not reveal the sign-in, nor may
  // this visit erase it: the next Start finds the user again.
  Start("phone", "wss://elsewhere.example");
  EXPECT_FALSE(auth().CurrentUser());
  Start();
  EXPECT_EQ(auth().CurrentUser().value().id, user.id);
  auth().SignOut();
  Start();
  EXPECT_FALSE(auth().CurrentUser());
  EXPECT_NE(Finish(auth().SignInAnonymously()).id, user.id);
}

TEST_F(BackendClient, SignInFailsWithoutNetworkOrProof) {
  EXPECT_EQ(FailureOf(auth().SignIn(Credential::Google("made up"))), BackendErrorCode::Unauthenticated);
  // The token is well formed, but the hash it carries does not belong to the nonce handed over
  // with it.
  const std::string token = LocalIdToken{"ada@example.org", "another nonce's hash"}.Text();
  EXPECT_EQ(FailureOf(auth().SignIn(Credential::Apple(token, "nonce", ""))),
            BackendErrorCode::Unauthenticated);

  // The latency keeps the first request under way when the network goes. Both that request and one
  // begun offline must fail within the wait of FailureOf, not hang.
  network().SetLatency(1);
  const Task<User> interrupted = auth().SignInAnonymously();
  network().SetReachable(false);
  EXPECT_EQ(FailureOf(interrupted), BackendErrorCode::Unavailable);
  EXPECT_EQ(FailureOf(auth().SignInAnonymously()), BackendErrorCode::Unavailable);
  EXPECT_FALSE(auth().CurrentUser());
}

TEST_F(BackendClient, AnAccountDeletedElsewhereIsAnErrorAndSignedOutAtTheNextStart) {
  SignIn();
  Start("tablet");
  SignIn();
  Finish(auth().DeleteAccount());
  EXPECT_FALSE(auth().CurrentUser());

  // The phone still has its remembered sign-in here and learns of the deletion through the
  // listener's error. The start after that finds nobody signed in.
  Start();
  Own("TS").Listen(ear, &Ear::Hear);
  Wait();
  EXPECT_THAT(ear.Take(), ElementsAre("error 4"));
  Start();
  EXPECT_FALSE(auth().CurrentUser());
}

TEST_F(BackendClient, TheOutboxSurvivesAKillAndIsSentInOrderBeforeReads) {
  SignIn();
  network().SetReachable(false);
  // Tied to kReceiptSlots so that the queue is longer than that number of slots, whatever its
  // value.
  constexpr int kWrites = 3 * kReceiptSlots;
  Task<> last;
  // Each update overwrites "last" and adds a key of its own under "all". The final value of "last"
  // therefore shows the order, and the size of "all" shows that no write was lost.
  for (int i = 1; i <= kWrites; ++i)
    last = Own().Update(Json::Object{{"/last/", i}, {fmt::format("all/{}", i), i}});
  Wait(5);
  EXPECT_FALSE(last.Finished());

  Start();
  // Asked for right after the restart, while the writes still wait on disk. The result must
  // contain them all, so the outbox has to go first.
  const Task<Snapshot> read = Own().Read();
  Wait(1);
  EXPECT_EQ(read.Result().value["last"], kWrites);
  EXPECT_EQ(read.Result().value["all"].AsObject().size(), kWrites);
}

TEST_F(BackendClient, AWriteIsSentAsTheUserWhoMadeIt) {
  Finish(auth().SignInAnonymously());
  // Taken now because Own would later give the node of the other user.
  const Reference anonymous = Own("M");
  network().SetReachable(false);
  const Task<> write = anonymous.Set(20);
  Wait();
  // The write is still queued when its author leaves, and the network returns only afterwards. It
  // must reach the anonymous user's node although someone else is signed in by the time the test
  // checks.
  auth().SignOut();
  network().SetReachable(true);
  SignIn();
  EXPECT_TRUE(write.Completed());
  EXPECT_EQ(Stored(anonymous), 20);
}

TEST_F(BackendClient, AWriteWhoseAnswerWasMissedDoesNotUndoALaterOne) {
  SignIn();
  Own("M").Set(1);  // as a pause hook does: no frame follows
  EXPECT_EQ(Stored(Own("M")), 1);

  Start("tablet");
  SignIn();
  Finish(Own("M").Set(2));

  // The phone was killed before it heard that its 1 was stored, so it may send that write again.
  // The backend must not let it replace the tablet's 2.
  Start();
  EXPECT_EQ(Finish(Own("M").Read()).value, 2);
}

TEST_F(BackendClient, ARefusedWriteFailsAndDoesNotBlockTheOutbox) {
  SignIn();
  network().SetRefusingWrites(true);
  EXPECT_EQ(FailureOf(Own("refused").Set(1)), BackendErrorCode::Denied);
  network().SetRefusingWrites(false);

  // Wraps the number once per permitted level, which puts the whole write beyond the limit. In the
  // same way, the text further down fills kLargestRequest by itself, leaving no room for the rest
  // of the request.
  Json deep = 1;
  for (size_t depth = 0; depth < Json::kMaxDepth; ++depth) deep = Json::Object{{"k", deep}};
  EXPECT_EQ(FailureOf(Own("deep").Set(deep)), BackendErrorCode::Invalid);
  EXPECT_EQ(FailureOf(Own("huge").Set(std::string(kLargestRequest, 'x'))), BackendErrorCode::Invalid);

  // The network accepts writes again, so a refused write left in the outbox would now be stored
  // and show up beside "fine".
  Start();
  Finish(Own("fine").SetRawJson("[4]"));
  EXPECT_EQ(Stored(Own()), Json::Parse(R"({"fine": [4]})"));
}

TEST_F(BackendClient, ARefusalWhoseAnswerWasMissedStandsOnceALaterWriteIsStored) {
  SignIn();
  network().SetRefusingWrites(true);
  // No frame runs after either write, so the phone knows neither that 20 was refused nor that 60
  // was stored. If 20 were accepted when sent again after the restart, it would undo 60.
  Own("L").Set(20);
  network().SetRefusingWrites(false);
  Own("L").Set(60);

  Start();
  EXPECT_EQ(Finish(Own("L").Read()).value, 60);
}

TEST_F(BackendClient, AListenerHearsTheCacheThenTheServerThenChanges) {
  SignIn();
  Own("TS").Listen(ear, &Ear::Hear);
  // Registering the same listener twice must not make it hear events twice. The write to the
  // parent reaches it as 7, and the one to the sibling "name" not at all.
  Own("TS").Listen(ear, &Ear::Hear);
  EXPECT_THAT(ear.Take(), IsEmpty());
  Finish(Own().Set(Json::Object{{"TS", 7}}));
  Finish(Own("name").Set("Ada"));
  EXPECT_THAT(ear.Take(), ElementsAre("server null", "server 7"));

  Start();
  // One second of latency separates the two sources: after 0.9 seconds only the cached value can
  // have arrived, after 1.1 the server's has too.
  network().SetLatency(1);
  Own("TS").Listen(ear, &Ear::Hear);
  Wait(0.9);
  EXPECT_THAT(ear.Take(), ElementsAre("cache 7"));
  Wait(0.2);
  EXPECT_THAT(ear.Take(), ElementsAre("server 7"));

  Own("TS").Set(8);
  Own("TS").StopListening(ear, &Ear::Hear);
  Wait(2);
  EXPECT_THAT(ear.Take(), IsEmpty());
}

TEST_F(BackendClient, OnlyTheServerSaysThatANodeIsMissing) {
  SignIn();
  Finish(Own("TS").Set(7));
  Finish(Own("TS").Read());
  // Removes the value behind the client's back. Online, the read succeeds and reports the absence,
  // even though 7 was read before.
  server->service().Publish(Own("TS").path(), nullptr);
  EXPECT_FALSE(Finish(Own("TS").Read()).Exists());

  // Offline the client cannot know whether the node exists, so the read fails and the listener
  // stays silent instead of hearing null.
  network().SetReachable(false);
  Own("TS").Listen(ear, &Ear::Hear);
  EXPECT_EQ(FailureOf(Own("TS").Read()), BackendErrorCode::Unavailable);
  EXPECT_THAT(ear.Take(), IsEmpty());
}

TEST_F(BackendClient, ListenersAreRenewedAfterAnOutageAndEndWithTheirUser) {
  SignIn();
  const Reference node = Own("TS");
  node.Listen(ear, &Ear::Hear);
  // The first outage changes nothing, so renewing the listener must not repeat "server null".
  // During the second the value becomes 5, which has to be reported once the network is back.
  for (const Json& meanwhile : {Json(), Json(5)}) {
    Wait();
    network().SetReachable(false);
    server->service().Publish(node.path(), meanwhile);
    Wait();
    network().SetReachable(true);
  }
  Wait();
  EXPECT_THAT(ear.Take(), ElementsAre("server null", "server 5"));

  auth().SignOut();
  server->service().Publish(node.path(), 6);
  Wait();
  EXPECT_THAT(ear.Take(), IsEmpty());
  node.Listen(ear, &Ear::Hear);
  Wait();
  EXPECT_THAT(ear.Take(), ElementsAre("error 3"));
}

TEST_F(BackendClient, ACachedRecordGoesOnceItIsKnownToBeOld) {
  SignIn();
  // An offline read succeeds only from the cache, which makes it a test for a cached record. The
  // online read at the end stores the record afresh, so the next check again starts with one.
  const auto is_cached = [&] {
    network().SetReachable(false);
    const bool cached = !FailureOf(Own().Read());
    network().SetReachable(true);
    Finish(Own().Read());
    return cached;
  };
  Finish(Own("TS").Set(1));
  // This listener is how the client learns of the write published further down, which makes the
  // record of the parent node outdated.
  Own("TS").Listen(ear, &Ear::Hear);
  Finish(Own().Read());
  EXPECT_TRUE(is_cached());

  Finish(Own("ps/M").Set(60));
  EXPECT_FALSE(is_cached()) << "after a write of this device";
  server->service().Publish(Own("TS").path(), 2);
  Wait();
  EXPECT_FALSE(is_cached()) << "after a write of another";
}

TEST_F(BackendClient, WhatWasPurgedStaysAwayAndLeavesNoTrace) {
  SignIn();
  const Reference node = Own();
  Finish(node.Child("V").Set("cached-secret"));
  Finish(node.Read());
  network().SetReachable(false);
  const Task<> unsent = node.Child("V").Set("unsent-secret");
  // Without this check, finding no trace later would prove nothing, as the text might never have
  // reached the disk.
  ASSERT_THAT(BytesOfDevice(), testing::HasSubstr("unsent-secret"));

  database().Purge();
  database().GoOffline();
  auth().SignOut();
  network().SetReachable(true);
  // A write made after the purge must be cancelled too, neither kept on the device nor sent,
  // although the network is back.
  const Task<> late = node.Child("V").Set("late-secret");
  Wait();
  EXPECT_TRUE(unsent.Cancelled());
  EXPECT_TRUE(late.Cancelled());
  for (const char* trace : {"-secret", "ada@example.org"})
    EXPECT_EQ(BytesOfDevice().find(trace), std::string::npos);

  // Copied out before Start destroys the engine that the node came from.
  const std::string path = node.path();
  Start();
  Wait();
  // Neither the unsent nor the late write arrived after the restart, and the purge left the
  // backend's own data alone.
  EXPECT_EQ(server->service().Read(path)["V"], "cached-secret");
}

TEST_F(BackendClient, NewKeysAreOrderedAndDifferBetweenDevicesAtOneMoment) {
  SignIn();
  Start("tablet");
  SignIn();

  // The clock stands still from here on and every engine gets the same seed, so neither can tell
  // the runs apart. Three runs of 20 keys, two of them on the same phone, must still give 60
  // different ones.
  std::set<std::string> all;
  for (const char* device : {"phone", "tablet", "phone"}) {
    Start(device);
    std::vector<std::string> keys;
    for (int i = 0; i < 20; ++i) keys.push_back(Own("HR").NewChild().Key());
    Own("HR").Child(keys.back()).Set(1);
    EXPECT_TRUE(std::ranges::is_sorted(keys));
    all.insert(keys.begin(), keys.end());
  }
  EXPECT_EQ(all.size(), 60);
}

TEST_F(BackendClient, RemoteConfigurationIsFetchedCachedAndBoundedInTime) {
  // The two hours are the age up to which an earlier fetch will do. "second" is therefore ignored
  // right after the restart and fetched once the clock has moved on by two hours.
  const auto values_after_fetch = [&] {
    RemoteConfig& config = Service<RemoteConfig>();
    Finish(config.SetDefaults({{"a", "default"}, {"b", "default"}}));
    Finish(config.Fetch(2h));
    Finish(config.Activate());
    return config.Values();
  };
  server->service().Publish("config/a", "first");
  const ConfigValues first{{"a", "first"}, {"b", "default"}};
  EXPECT_EQ(values_after_fetch(), first);

  server->service().Publish("config/a", "second");
  Start();
  EXPECT_EQ(values_after_fetch(), first);
  time.Advance(2h);
  EXPECT_EQ(values_after_fetch().at("a"), "second");

  // The timeout of 50 ms ends within the 0.1 seconds of FailureOf, long before the answer that
  // takes a second. Fetching with an age of 0 keeps the stored values from answering instead.
  Finish(Service<RemoteConfig>().Configure({.fetch_timeout = 50ms}));
  network().SetLatency(1);
  EXPECT_EQ(FailureOf(Service<RemoteConfig>().Fetch(0s)), BackendErrorCode::Unavailable);
}

TEST_F(BackendClient, APushMessageWaitsForItsDeviceAndArrivesOnce) {
  const std::string token = Finish(Service<Push>().Token());
  Start();
  server->service().SendPush(token,
                             Json::Parse(R"({"notification": {"title": "Hello"}, "data": {"k": "v"}})"));

  std::vector<std::string> heard;
  // The first run hears its token and the waiting message, whose title and data join to "Hellov".
  // The second hears its token alone. Start also rebuilds the backend, so the message has to
  // survive in the backend's folder.
  for (int run = 0; run < 2; ++run) {
    Start();
    Service<Push>().token_received.Add(ear, [&](const std::string& received) { heard.push_back(received); });
    Service<Push>().message_received.Add(ear, [&](const PushMessage& message) {
      heard.push_back(message.notification.value().title + message.data.at("k"));
    });
    Finish(Service<Push>().Token());
  }
  EXPECT_THAT(heard, ElementsAre(token, "Hellov", token));
}

TEST_F(BackendClient, AFullDiskIsReadAsTheLastRunLeftItAndGetsTheChangesOnceThereIsRoom) {
  const User user = SignIn();
  for (const bool full_from_the_start : {true, false}) {
    SCOPED_TRACE(full_from_the_start ? "full from the start" : "full since");
    // A different name per round, so the second cannot pass on what the first one stored.
    const std::string name = full_from_the_start ? "Ada" : "Bea";
    // Closed before the disk fills up, so that in the first round the files are already opened
    // without any room.
    engine.reset();
    std::optional<FullDisk> full;
    if (full_from_the_start) full.emplace();
    Start();
    network().SetReachable(false);
    EXPECT_EQ(Finish(Service<Backend>().CheckDependencies()), DependencyStatus::Available);
    EXPECT_EQ(auth().CurrentUser().value().id, user.id);
    if (!full_from_the_start) full.emplace();
    Own().Update(Json::Object{{"/name/", name}});
    Wait();
    EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("DeviceStorage")));

    full.reset();
    Wait(5);
    Own().Update(Json::Object{{"/room/", true}});  // the next change takes the waiting ones along
    // The network was never reachable in this run, so the name can reach the backend only if it
    // was saved once there was room.
    engine.reset();
    Start();
    Wait(1);
    EXPECT_EQ(Stored(Own("name")), name);
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
  }
}

TEST_F(BackendClient, DamagedFilesAreSetAsideAndAnUnusableFolderIsReported) {
  SignIn();
  engine.reset();
  for (const auto& file : fs::recursive_directory_iterator(folder.path())) {
    if (file.is_regular_file()) std::ofstream(file.path()) << std::string(4096, '?');
  }
  Start();
  SignIn();
  EXPECT_EQ(log.TakeErrors().size(), 2);
  EXPECT_TRUE(fs::exists(folder.path() / "backend/store.sqlite.damaged"));

  engine.reset();
  // A plain file in place of each folder means that nothing can be created beneath it. Start must
  // survive this and leave the report to the dependency check.
  for (const char* name : {"backend", "phone"}) {
    fs::remove_all(folder.path() / name);
    std::ofstream(folder.path() / name) << "a file where the folder belongs";
  }
  Start();
  EXPECT_EQ(Finish(Service<Backend>().CheckDependencies()), DependencyStatus::StorageMissing);
  EXPECT_EQ(FailureOf(auth().SignInAnonymously()), BackendErrorCode::Unavailable);
}

}  // namespace
}  // namespace resonel::platform

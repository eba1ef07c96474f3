// The service's promises, which hold on either store.

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>
#include <thread>

#include "backend/bounds.h"
#include "backend/connection.h"
#include "backend/sqlite_store.h"
#include "platform/backend/database.h"
#include "platform/backend/path.h"
#include "platform/backend/protocol.h"
#include "platform/sqlite/sqlite.h"
#include "server/postgres_connection.h"
#include "server/postgres_store.h"
#include "support/private_postgres.h"
#include "support/real_time_wait.h"
#include "support/virtual_time.h"

namespace resonel::backend {
namespace {

using namespace std::chrono_literals;
using platform::Json;

constexpr int kInvalid = 2, kDenied = 3, kUnauthenticated = 4, kDataDeleted = 5;
constexpr int64_t kStartMs = kTestStart.time_since_epoch() / 1ms;

// A connection with no network under it.
class Device : private Connection::Peer {
 public:
  explicit Device(BackendService& service) : connection_(service, *this) {}

  Json Ask(Json request) {
    request.Set("id", 1);
    request.Set("token", token);
    connection_.Receive(request.Dump());
    return std::exchange(answer_, {});
  }
  Json SignIn(const std::string& subject = "") {
    Json request = Json::Object{{"op", "sign_in"}};
    if (!subject.empty()) request.Set("credential", platform::ToJson(platform::Credential::Google(subject)));
    const Json result = Ask(request)["result"];
    token = result["token"].AsString();
    node = platform::UserPath(result["user"]["id"].AsString());
    return result["user"];
  }
  // These give the error's code, or null.
  Json WriteAt(Json changes, std::string id = "") {
    if (id.empty()) id = std::to_string(++writes_);
    return Ask(
        Json::Object{{"op", "write"}, {"changes", changes}, {"slot", 0}, {"write_id", id}})["error"]["code"];
  }
  Json Write(const Json& changes, const std::string& id = "") {
    Json whole;
    for (const auto& [path, value] : changes.AsObject()) whole.Set(platform::JoinPath(node, path), value);
    return WriteAt(whole, id);
  }
  Json Try(const char* operation, const std::string& path, int listener = 1) {
    return Ask(Json::Object{{"op", operation}, {"path", path}, {"listener", listener}})["error"]["code"];
  }
  Json Read(const std::string& path = "") {
    return Ask(Json::Object{{"op", "read"}, {"path", platform::JoinPath(node, path)}})["result"];
  }
  Json NextEvent() {
    EXPECT_TRUE(Eventually([&] {
      std::unique_lock lock(mutex_);
      const auto due = std::exchange(scheduled_, {});
      lock.unlock();
      for (const auto& action : due) action();
      return !events_.empty();
    }));
    const Json event = events_.at(0);
    events_.erase(events_.begin());
    return event;
  }

  std::string token, node;

 private:
  void Deliver(std::string text) override {
    Json message = Json::Parse(text);
    (message.Find("id") ? answer_ : events_.emplace_back()) = message;
  }
  void HangUp() override { ADD_FAILURE() << "The service hung up."; }
  void Schedule(std::function<void()> action) override {
    const std::lock_guard lock(mutex_);
    scheduled_.push_back(std::move(action));
  }

  int writes_ = 0;
  Json answer_;
  std::vector<Json> events_;
  std::mutex mutex_;
  std::vector<std::function<void()>> scheduled_;
  Connection connection_;
};

class ServiceContract : public testing::TestWithParam<std::string> {
 protected:
  ServiceContract() {
    if (GetParam() == "Postgres") postgres.emplace();
    Restart();
  }

  void Restart() {
    device.reset();
    service.reset();
    store.reset();
    if (postgres) {
      store = std::make_shared<PostgresStore>(postgres->address());
    } else {
      store = std::make_shared<SqliteStore>(folder.path() / "store.sqlite");
    }
    const auto trust = [](const platform::Credential& credential) {
      return Identity{"issuer", credential.id_token, credential.id_token + "@example.org"};
    };
    service.emplace(store, BackendService::Surroundings{
                               .now = [this] { return now; }, .verify = trust, .limits = limits});
    device.emplace(*service).SignIn("ada");
  }

  // The first column of each row, past the service.
  std::vector<std::string> Query(const char* sql) {
    std::vector<std::string> column;
    if (postgres) {
      for (const auto& row : PostgresConnection(postgres->address()).Run(sql, {}))
        column.push_back(row.at(0));
    } else {
      platform::Sqlite(folder.path() / "store.sqlite", "")
          .Run(sql, {}, [&](const platform::Sqlite::Row& row) { column.push_back(row.Text(0)); });
    }
    return column;
  }

  TemporaryFolder folder;
  std::optional<PrivatePostgres> postgres;
  UtcTime now = kTestStart;
  Limits limits;
  std::shared_ptr<Store> store;
  std::optional<BackendService> service;
  std::optional<Device> device;
};

INSTANTIATE_TEST_SUITE_P(On, ServiceContract, testing::Values("Sqlite", "Postgres"),
                         [](const auto& info) { return info.param; });

TEST_P(ServiceContract, AnIdentityKeepsItsAccountUntilThatIsDeleted) {
  device->Write(Json::Object{{"M", 60}});
  now += 5s;
  Device tablet(*service);
  const Json user = tablet.SignIn("ada");
  EXPECT_EQ(tablet.node, device->node);
  EXPECT_EQ(user["created"], kStartMs);
  EXPECT_EQ(user["signed_in"], kStartMs + 5000);
  EXPECT_EQ(user["email"], "ada@example.org");
  EXPECT_EQ(user["anonymous"], false);
  EXPECT_FALSE(store->UserOf(tablet.token)) << "only a hash of the token is stored";

  Device first(*service), second(*service);
  EXPECT_EQ(first.SignIn()["anonymous"], true);
  second.SignIn();
  EXPECT_NE(first.node, second.node);

  tablet.Ask(Json::Object{{"op", "delete_account"}});
  EXPECT_EQ(device->Write(Json::Object{{"M", 61}}), kUnauthenticated);
  EXPECT_EQ(device->Try("read", device->node), kUnauthenticated);
  EXPECT_EQ(service->Read(device->node), nullptr);
  tablet.SignIn("ada");
  EXPECT_NE(tablet.node, device->node);
}

TEST_P(ServiceContract, DeletedDataTakesTheMergedAnonymousNodesAndShutsOutEverySignInOfTheAccount) {
  Device phone(*service), stranger(*service), other(*service);
  phone.SignIn();
  phone.Write(Json::Parse(R"({"me": {"T": "push-token"}, "hi": {"HR": {"k": {"L": 60}}}})"));
  const std::string anonymous = phone.node;
  stranger.SignIn();
  stranger.Write(Json::Object{{"M", 1}});
  EXPECT_EQ(phone.SignIn("ada")["id"], device->node.substr(device->node.find('/') + 1));
  other.token = device->token;  // a Google account's sign-in merges nothing
  other.SignIn("bob");
  other.Write(Json::Object{{"M", 2}});
  device->Write(Json::Object{{"M", 60}});

  EXPECT_EQ(phone.Ask(Json::Object{{"op", "delete_data"}})["error"], nullptr);
  EXPECT_EQ(service->Read(device->node), nullptr);
  EXPECT_EQ(service->Read(anonymous), nullptr);
  EXPECT_EQ(stranger.Read("M"), 1);
  EXPECT_EQ(other.Read("M"), 2);
  EXPECT_EQ(device->Write(Json::Object{{"M", 61}}), kDataDeleted);
  EXPECT_EQ(device->Try("read", device->node), kDataDeleted);
  EXPECT_EQ(device->Try("listen", device->node + "/TS"), kDataDeleted);
  EXPECT_EQ(device->Ask(Json::Object{{"op", "delete_data"}})["error"]["code"], kDataDeleted);
  EXPECT_EQ(service->Read(device->node), nullptr);
  const std::vector<std::string> users_left{other.node + "/M", stranger.node + "/M"};
  EXPECT_THAT(Query("SELECT path FROM leaves WHERE path LIKE 'users/%' ORDER BY path"),
              testing::UnorderedElementsAreArray(users_left));
  EXPECT_THAT(Query("SELECT email || name FROM accounts WHERE issuer = 'issuer' AND subject = 'ada'"),
              testing::ElementsAre(""));
  EXPECT_EQ(Query("SELECT id FROM accounts WHERE issuer = 'anonymous'").size(), 1);

  Device tablet(*service);
  tablet.SignIn("ada");
  EXPECT_EQ(tablet.node, device->node);
  EXPECT_EQ(tablet.Write(Json::Object{{"M", 1}}), nullptr);
  EXPECT_EQ(device->Try("read", device->node), kDataDeleted) << "the old sign-in stays out";
}

// Whichever connection it comes by, and whatever it asks, even for its account to go.
TEST_P(ServiceContract, EverySignInThatADeletionRetiredIsToldSo) {
  Device phone(*service), anonymous(*service);
  phone.SignIn();
  anonymous.token = phone.token;  // on a connection of its own
  phone.SignIn("ada");
  EXPECT_EQ(phone.Write(Json::Object{{"M", 5}}), nullptr);
  EXPECT_EQ(device->Write(Json::Object{{"M", 60}}), nullptr);  // this connection knows its token
  Device laptop(*service);
  laptop.SignIn("ada");
  EXPECT_EQ(laptop.Ask(Json::Object{{"op", "delete_data"}})["error"], nullptr);

  for (Device* retired : {&*device, &phone, &anonymous}) {
    SCOPED_TRACE(retired->token);
    EXPECT_EQ(retired->Ask(Json::Object{{"op", "delete_account"}})["error"]["code"], kDataDeleted);
    EXPECT_EQ(retired->WriteAt(Json::Object{{device->node + "/M", 61}}), kDataDeleted);
    EXPECT_EQ(retired->Try("read", device->node), kDataDeleted);
    EXPECT_EQ(retired->Try("listen", device->node), kDataDeleted);
    EXPECT_EQ(retired->Ask(Json::Object{{"op", "delete_data"}})["error"]["code"], kDataDeleted);
  }
  EXPECT_THAT(Query("SELECT id FROM accounts WHERE subject = 'ada'"),
              testing::ElementsAre(device->node.substr(device->node.find('/') + 1)));
  EXPECT_EQ(service->Read(device->node), nullptr);

  // A sign-in since may take the account, but the old ones still learn of the deletion.
  Device tablet(*service);
  tablet.SignIn("ada");
  tablet.Write(Json::Object{{"M", 1}});
  EXPECT_EQ(tablet.Ask(Json::Object{{"op", "delete_account"}})["error"], nullptr);
  EXPECT_EQ(service->Read(tablet.node), nullptr);
  EXPECT_EQ(device->Try("read", device->node), kDataDeleted);
  EXPECT_EQ(anonymous.Try("read", device->node), kDataDeleted);
  tablet.SignIn("ada");
  EXPECT_NE(tablet.node, device->node) << "a new account";
}

// A device that never heard the answer to its sign-in goes on as the anonymous player it was, node and all.
// The merge counts from the first request of the new sign-in on.
TEST_P(ServiceContract, AMergeCountsOnceItsSignInIsUsed) {
  for (const bool heard : {false, true}) {
    SCOPED_TRACE(heard);
    Device phone(*service), answer(*service);
    phone.SignIn();
    phone.Write(Json::Object{{"M", 5}});
    answer.token = phone.token;
    answer.SignIn("ada");
    if (heard) answer.Read();
    EXPECT_EQ(device->Ask(Json::Object{{"op", "delete_data"}})["error"], nullptr);
    EXPECT_EQ(phone.Try("read", phone.node), heard ? Json(kDataDeleted) : Json());
    EXPECT_EQ(service->Read(phone.node + "/M"), heard ? Json() : Json(5));
    device->SignIn("ada");
  }
}

TEST_P(ServiceContract, AListenerOfASignInWhoseDataWasDeletedHearsNothingWrittenSince) {
  Device phone(*service), tablet(*service);
  phone.SignIn("ada");
  phone.Try("listen", phone.node + "/ps");
  EXPECT_EQ(device->Ask(Json::Object{{"op", "delete_data"}})["error"], nullptr);
  tablet.SignIn("ada");
  tablet.Write(Json::Object{{"ps/M", 7}});

  const Json event = phone.NextEvent();
  EXPECT_EQ(event.Find("value"), nullptr) << event.Dump();
  EXPECT_EQ(event["error"]["code"], kDataDeleted);
}

TEST_P(ServiceContract, WritesShapeTheTree) {
  const struct {
    const char *changes, *tree;
  } steps[] = {
      {R"({"": {"a": {"b": 1, "c": [true, 2.5]}, "a-": 1, "a0": 2, "none": {}, "gone": null}})",
       R"({"a": {"b": 1, "c": [true, 2.5]}, "a-": 1, "a0": 2})"},
      {R"({"a/c/2": "x", "a/b": null})", R"({"a": {"c": [true, 2.5, "x"]}, "a-": 1, "a0": 2})"},
      {R"({"a/c/1": null})", R"({"a": {"c": {"0": true, "2": "x"}}, "a-": 1, "a0": 2})"},
      {R"({"a": 7})", R"({"a": 7, "a-": 1, "a0": 2})"},
      {R"({"a/missing": null})", R"({"a": 7, "a-": 1, "a0": 2})"},
      {R"({"a/b/c": 8})", R"({"a": {"b": {"c": 8}}, "a-": 1, "a0": 2})"},
      {R"({"": {"'); DROP TABLE leaves; --": "\u0000\"\\ ☾", "%_\"\\,{NULL}": "", "☾": [0,1,2,3,4,5,6,7,8,9,10]}})",
       R"({"'); DROP TABLE leaves; --": "\u0000\"\\ ☾", "%_\"\\,{NULL}": "", "☾": [0,1,2,3,4,5,6,7,8,9,10]})"},
      {R"({"": null})", "null"},
  };
  for (const auto& [changes, tree] : steps) {
    SCOPED_TRACE(changes);
    EXPECT_EQ(device->Write(Json::Parse(changes)), nullptr);
    EXPECT_EQ(device->Read(), Json::Parse(tree));
  }

  device->Write(Json::Parse(R"({"a/b/c": 8, "a-": 1})"));
  EXPECT_EQ(device->Read("a"), Json::Parse(R"({"b": {"c": 8}})"));
  EXPECT_EQ(store->Read(device->node, /*most_bytes=*/1).size(), 1);
}

TEST_P(ServiceContract, ServerTimeNeverGoesBackAndAWriteIsAppliedOnce) {
  const Json stamps =
      Json::Object{{"TS", platform::ServerTimestamp()}, {"ps/TS", platform::ServerTimestamp()}};
  device->Write(stamps);
  EXPECT_EQ(device->Read("TS"), kStartMs);
  now -= 1h;
  Restart();
  const Receipt receipt{HashOfToken(device->token), /*slot=*/0, "sent-twice"};
  EXPECT_FALSE(store->HasReceipt(receipt));
  device->Write(stamps, "sent-twice");
  EXPECT_TRUE(store->HasReceipt(receipt));
  EXPECT_EQ(device->Write(stamps, "sent-twice"), nullptr);
  EXPECT_EQ(device->Read("TS"), kStartMs + 1);
  EXPECT_EQ(device->Read("ps/TS"), kStartMs + 1);

  device->Write(stamps, "next-in-that-slot");
  EXPECT_FALSE(store->HasReceipt(receipt));
}

TEST_P(ServiceContract, ConcurrentWritesOfOneUserNeverMix) {
  std::vector<std::jthread> writers;
  for (int writer = 0; writer < 4; ++writer) {
    writers.emplace_back([this, writer] {
      Device own(*service);
      own.SignIn("ada");
      for (int i = 0; i < 25; ++i) {
        own.Write(Json::Object{{"ps", Json::Object{{"same", 1}, {fmt::format("w{}", writer), 1}}}});
        EXPECT_EQ(own.Read("ps").AsObject().size(), 2);
      }
    });
  }
}

TEST_P(ServiceContract, NobodyGetsPastTheirOwnNodeHoweverThePathIsSpelled) {
  Device victim(*service);
  victim.SignIn("grace");
  victim.Write(Json::Object{{"M", 60}});
  const std::string own = device->node, id = victim.node.substr(victim.node.find('/') + 1);

  for (const std::string& path : std::vector<std::string>{victim.node,
                                                          victim.node + "/M",
                                                          "users",
                                                          "users/",
                                                          "",
                                                          "/",
                                                          "/" + victim.node,
                                                          "users//" + id,
                                                          own + "/../" + id,
                                                          own + "/%2e%2e/../" + id,
                                                          own + "0",
                                                          own.substr(0, own.size() - 1),
                                                          "USERS/" + id,
                                                          own + std::string("\0/x", 3),
                                                          own + "/a\n" + victim.node,
                                                          "aphorism/../users",
                                                          "aphorisms",
                                                          "config",
                                                          "push",
                                                          id}) {
    SCOPED_TRACE(path);
    const auto refused = testing::AnyOf(Json(kDenied), Json(kInvalid));
    EXPECT_THAT(device->Try("read", path), refused);
    EXPECT_THAT(device->Try("listen", path), refused);
    EXPECT_THAT(device->WriteAt(Json::Object{{own + "/fine", 1}, {path, nullptr}}), refused);
  }
  EXPECT_EQ(device->Write(Json::Object{{"k", Json::Object{{"../../" + id, 1}}}}), kInvalid);
  EXPECT_EQ(device->Read(), nullptr) << "a refused write changes nothing";
  EXPECT_EQ(victim.Read("M"), 60);

  Device stranger(*service);
  for (const char* shared : {"aphorism/-15", "messages"}) {
    EXPECT_EQ(stranger.Try("read", shared), nullptr);
    EXPECT_EQ(device->WriteAt(Json::Object{{shared, "mine"}}), kDenied);
  }
  EXPECT_EQ(stranger.Try("read", victim.node), kDenied);
  stranger.token = HashOfToken(victim.token);
  EXPECT_EQ(stranger.Try("read", victim.node), kUnauthenticated);
}

TEST_P(ServiceContract, RequestsAreBounded) {
  Json deep = 1;
  for (size_t depth = 0; depth < kDeepestPath; ++depth) deep = Json::Object{{"k", deep}};
  const std::string long_key(kLongestPath - 64, 'k');
  for (const Json& changes : Json::Array{
           Json::Object{{"deep", deep}},
           Json::Object{{std::string(kLongestPath, 'k'), 1}},
           Json::Object{{long_key, Json::Array(kLargestNode / long_key.size(), 0)}},
           Json::Object{{"a", 1}, {"a/b", 2}},
           Json::Object{{"TS", Json::Object{{".sv", "tomorrow"}}}},
       }) {
    EXPECT_EQ(device->Write(changes), kInvalid) << changes.Dump().substr(0, 80);
  }
  EXPECT_EQ(device->Write(Json::Object{{"a", 1}}, std::string("\0", 1)), kInvalid);
  EXPECT_EQ(device->Ask(Json::Object{{"op", "read"}, {"path", 7}})["error"]["code"], kInvalid);
  EXPECT_EQ(device->WriteAt(Json::Object()), kInvalid);
  EXPECT_EQ(device->Try("dance", "messages"), kInvalid);

  for (size_t listener = 0; listener < kMostListeners; ++listener) {
    ASSERT_EQ(device->Try("listen", "messages", listener), nullptr);
  }
  EXPECT_EQ(device->Try("listen", "messages", -1), kInvalid);
  device->Try("unlisten", "", 0);
  EXPECT_EQ(device->Try("listen", "messages", -1), nullptr);
}

TEST_P(ServiceContract, AnAccountHoldsAndSendsNoMoreThanItsLimits) {
  limits = {.largest_value = 100, .largest_write = 1300, .largest_node = 3200};
  Restart();
  const auto text = [](size_t bytes) { return std::string(bytes - 2, 'x'); };  // with its quotes
  EXPECT_EQ(device->Write(Json::Object{{"v", text(101)}}), kInvalid);
  EXPECT_EQ(device->Write(Json::Object{{"v", Json::Array(11, text(100))}}), kInvalid)
      << "the write is too large";
  EXPECT_EQ(device->Read(), nullptr);

  // Each of these adds 9 * 139 bytes to the node: paths of 39 bytes, values of 100.
  const auto nine = [&](int key) {
    Json values;
    for (int i = 0; i < 9; ++i) values.Set(std::to_string(i), text(100));
    return device->Write(Json::Object{{std::to_string(key), values}});
  };
  for (int key = 10; key < 12; ++key) ASSERT_EQ(nine(key), nullptr);
  EXPECT_EQ(nine(12), kInvalid);
  EXPECT_EQ(device->Read().AsObject().size(), 2) << "a refused write changes nothing";
  // As it was before the bytes were counted, which they are again on opening.
  device.reset();
  service.reset();
  store.reset();
  if (postgres) {
    PostgresConnection(postgres->address()).RunScript("ALTER TABLE accounts DROP COLUMN bytes");
  } else {
    platform::Sqlite(folder.path() / "store.sqlite", "").Run("ALTER TABLE accounts DROP COLUMN bytes");
  }
  Restart();
  EXPECT_EQ(nine(12), kInvalid);
  EXPECT_EQ(nine(10), nullptr) << "the same again takes no more room";
  EXPECT_EQ(device->Write(Json::Object{{"10/0", nullptr}}), nullptr);
  EXPECT_EQ(device->Write(Json::Object{{"11", nullptr}}), nullptr);
  EXPECT_EQ(nine(12), nullptr);
  EXPECT_EQ(device->Write(Json::Object{{"10", 1}, {"12", 2}}), nullptr);
  EXPECT_EQ(nine(13), nullptr);
  EXPECT_EQ(nine(14), nullptr);
  EXPECT_EQ(nine(15), kInvalid);
  device->Ask(Json::Object{{"op", "delete_data"}});
  device->SignIn("ada");
  for (int key = 10; key < 12; ++key) EXPECT_EQ(nine(key), nullptr) << "deleted data takes no room";

  Device other(*service);
  other.SignIn("grace");
  EXPECT_EQ(other.Write(Json::Object{{"", Json::Object{{"a", text(100)}, {"b", text(100)}}}}), nullptr)
      << "the limit is each account's own";
}

TEST_P(ServiceContract, AListenerHearsOfChangesAtAboveAndBelowItsNode) {
  Device tablet(*service);
  tablet.SignIn("ada");
  tablet.Try("listen", tablet.node + "/ps");

  Json many = Json::Object{{"ps/M", 4}};  // more paths than one notification holds
  for (int i = 0; i < 300; ++i) many.Set(fmt::format("hi/HR/{}", i), i);
  const std::pair<Json, const char*> steps[] = {
      {Json::Parse(R"({"ps/M": 1})"), R"({"M": 1})"},
      {Json::Parse(R"({"TS": 1, "ps": {"M": 2}})"), R"({"M": 2})"},
      {Json::Parse(R"({"": {"ps": {"M": 3}}})"), R"({"M": 3})"},
      {many, R"({"M": 4})"},
      {Json::Parse(R"({"": null})"), "null"},
  };
  for (const auto& [changes, value] : steps) {
    device->Write(Json::Object{{"ps/absent", nullptr}});  // no change, so no event
    device->Write(changes);
    EXPECT_EQ(tablet.NextEvent()["value"], Json::Parse(value));
  }
}

TEST_P(ServiceContract, ContentIsSeededOnceAndReplacedAllOrNothing) {
  for (int key = -15; key <= 366; ++key) {
    ASSERT_TRUE(service->Read("aphorism/" + std::to_string(key)).IsString()) << key;
  }
  EXPECT_GE(service->Read("messages").AsArray().size(), 6);

  service->LoadContent(Json::Parse(R"({"aphorism": {}, "messages": ["Hi"], "config": {"k": "v"}})"));
  for (const char* wrong : {R"({"messages": ["No"], "users": {}})", R"({"messages": {"a": "No"}})",
                            R"({"messages": ["No"], "config": {"k": 1}})", "[]"}) {
    EXPECT_THROW(service->LoadContent(Json::Parse(wrong)), platform::BackendError) << wrong;
  }
  Restart();
  EXPECT_EQ(service->Read("aphorism"), nullptr);
  EXPECT_EQ(service->Read("messages"), Json::Parse(R"(["Hi"])"));
  EXPECT_EQ(device->Ask(Json::Object{{"op", "config"}})["result"], Json::Parse(R"({"k": "v"})"));
}

// On the files of a SQLite store, where whatever is still on the disk could be read back.
class SqliteFiles : public ServiceContract {
 protected:
  // Whether any file of the store holds the text.
  bool OnTheDisk(const std::string& text) {
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      std::ifstream file(entry.path(), std::ios::binary);
      const std::string bytes{std::istreambuf_iterator<char>(file), {}};
      if (bytes.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

INSTANTIATE_TEST_SUITE_P(On, SqliteFiles, testing::Values("Sqlite"));

TEST_P(SqliteFiles, KeepNothingOfWhatADeletionTook) {
  for (const bool all_data : {true, false}) {
    SCOPED_TRACE(all_data);
    const std::string own = fmt::format("I am braver than I think {}", all_data);
    const std::string merged = fmt::format("I am calmer than I seem {}", all_data);
    Device phone(*service);
    phone.SignIn();
    phone.Write(Json::Object{{"me/V", merged}});
    phone.SignIn("ada");
    phone.Write(Json::Object{{"me/V", own}});
    ASSERT_TRUE(OnTheDisk(own) && OnTheDisk(merged));
    const char* deletion = all_data ? "delete_data" : "delete_account";
    EXPECT_EQ(phone.Ask(Json::Object{{"op", deletion}})["error"], nullptr);
    EXPECT_FALSE(OnTheDisk(own));
    if (all_data) {
      EXPECT_FALSE(OnTheDisk(merged));
    }
    device->SignIn("ada");
  }
}

TEST(SqliteStore, TakesOverAStoreOfTheEarlierLayout) {
  const TemporaryFolder folder;
  const auto file = folder.path() / "store.sqlite";
  platform::Sqlite(file, R"(
      CREATE TABLE leaves (path TEXT PRIMARY KEY, json TEXT NOT NULL) WITHOUT ROWID;
      INSERT INTO leaves VALUES ('seeded', 'true'), ('users/u/M', '60'), ('users/u/V', '"calm"');)");
  for (int opening = 0; opening < 2; ++opening) {
    BackendService service(std::make_shared<SqliteStore>(file), {.now = [] { return kTestStart; }});
    EXPECT_EQ(service.Read("users/u"), Json::Parse(R"({"M": 60, "V": "calm"})"));
    EXPECT_EQ(service.Read("aphorism"), nullptr) << "a store is seeded once";
  }
  int old_tables = 0;
  platform::Sqlite(file, "").Run(
      "SELECT count(*) FROM sqlite_master WHERE name = 'leaves' AND sql LIKE '%WITHOUT ROWID%'", {},
      [&](const platform::Sqlite::Row& row) { old_tables = row.Integer(0); });
  EXPECT_EQ(old_tables, 0);
}

}  // namespace
}  // namespace resonel::backend

// The server program, over real sockets.

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <future>

#include "platform/backend/auth.h"
#include "platform/backend/backend.h"
#include "platform/backend/client/client.h"
#include "platform/backend/database.h"
#include "platform/backend/hosted_transport.h"
#include "platform/backend/protocol.h"
#include "platform/http/fetch.h"
#include "platform/system/process.h"
#include "support/engine_test.h"
#include "support/private_postgres.h"
#include "support/raw_client.h"
#include "support/real_time_wait.h"
#include "support/server_process.h"
#include "support/sleeper.h"
#include "support/wire_device.h"

namespace resonel {
namespace {

using platform::Json;
using testing::HasSubstr;
using testing::Not;

int StatusOf(const ServerProcess& server, const std::string& target = "/health") {
  return platform::Fetch({.url = "http://" + server.authority() + target}).status;
}

class Server : public EngineTest {
 protected:
  TemporaryFolder folder;
  const std::string store = folder.path() / "store.sqlite";
};

TEST_F(Server, LoadsContentServesItAndEndsCleanly) {
  const auto load = [&](const char* content) {
    std::ofstream(folder.path() / "content.json") << content;
    return platform::RunProcess(
        {BuiltProgram("resonel-backend"), "load", folder.path() / "content.json", "--store", store});
  };
  EXPECT_EQ(load(R"({"aphorism": {"45": "Breathe."}})").exit_code, 0);
  const platform::ProcessResult refused = load(R"({"aphorism": ["Hold it."]})");
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_THAT(refused.errors, HasSubstr("aphorism"));

  ServerProcess server(store);
  EXPECT_EQ(StatusOf(server), 200);
  EXPECT_EQ(StatusOf(server, "/users"), 404);
  WireDevice device(server.url());
  device.SignInAnonymously();
  EXPECT_EQ(device.Read("aphorism/45")["result"], "Breathe.");

  EXPECT_EQ(server.Stop(SIGTERM), 0);
  EXPECT_TRUE(device.AwaitEnd());
  EXPECT_EQ(server.Output(), "Listening on " + server.authority() + "\n");
}

TEST_F(Server, NeverPrintsTheDatabasesPassword) {
  for (const char* address :
       {"postgresql://app:hunter2@[::1/db", "postgresql://app:hunter2@127.0.0.1:1/db"}) {
    const auto result = platform::RunProcess({BuiltProgram("resonel-backend"), "serve", "--store", address});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_THAT(result.errors, testing::AllOf(HasSubstr("resonel-backend: "), Not(HasSubstr("hunter2"))));
  }
}

TEST_F(Server, ABadMessageEndsOnlyItsOwnConnection) {
  ServerProcess server(store);
  WireDevice bystander(server.url());
  for (const std::string& text :
       {std::string("{"), std::string(R"({"op": "config"})"), std::string("{'id': 1, 'op': 'config'}"),
        std::string("\xFF\xFE"), std::string(100'000, '['),
        std::string(platform::kLargestRequest + 1, ' ')}) {
    WireDevice vandal(server.url());
    vandal.SendText(text);
    EXPECT_TRUE(vandal.AwaitEnd()) << text.substr(0, 20);
  }
  EXPECT_TRUE(bystander.Read("messages")["result"].IsArray());
}

TEST_F(Server, RefusesARequestThatReadersCouldTakeInTwoWays) {
  ServerProcess server(store);
  WireDevice device(server.url());
  device.SignInAnonymously();
  ASSERT_EQ(device.Write(Json::Object{{device.node + "/M", 60}})["error"], nullptr);
  const auto write = [&](int id, const std::string& value) {
    return fmt::format(
        R"({{"id":{},"op":"write","token":"{}","changes":{{"{}/n":{}}},"slot":{},"write_id":"w{}"}})", id,
        device.token, device.node, value, id, id);
  };
  const auto padded = [](int id, size_t depth) {  // the request itself is the outermost of `depth` containers
    return fmt::format(R"({{"id":{},"op":"config","pad":{}{}}})", id, std::string(depth - 1, '['),
                       std::string(depth - 1, ']'));
  };
  const struct {
    std::string text;
    const char* says;
  } refused[] = {
      {fmt::format(R"({{"id":1,"op":"read","op":"delete_data","token":"{}","path":"{}"}})", device.token,
                   device.node),
       "twice"},
      {"\xEF\xBB\xBF"
       R"({"id":2,"op":"config"})",
       "byte-order mark"},
      {write(3, "18446744073709551617"), "exactly"},
      {write(4, "9007199254740993"), "exactly"},
      {write(5, "-9007199254740993"), "exactly"},
      {padded(6, Json::kMaxDepth), "deep"},
      {padded(7, 100'000), "deep"},
  };
  for (const auto& [text, says] : refused) {
    const Json answer = device.AskText(text);
    EXPECT_EQ(answer["error"]["code"], 2) << text.substr(0, 80);
    EXPECT_THAT(answer["error"]["message"].Dump(), HasSubstr(says));
  }
  EXPECT_EQ(device.Read(device.node + "/M")["result"], 60);
  EXPECT_EQ(device.Read(device.node + "/n")["result"], nullptr);

  EXPECT_EQ(device.AskText(write(8, "9007199254740992"))["error"], nullptr);
  EXPECT_EQ(device.Read(device.node + "/n")["result"], 9007199254740992);
  EXPECT_EQ(device.AskText(padded(9, Json::kMaxDepth - 1))["error"], nullptr);
}

TEST_F(Server, AListenerOfAnAccountBeyondItsPaceHearsTheChangesMeanwhileAsOne) {
  std::vector<std::string> options = ServerProcess::Lenient();
  options.insert(options.end(), {"--heard-per-second", "1000"});
  ServerProcess server(store, "https://issuer.invalid", "127.0.0.1:0", options);
  WireDevice writer(server.url()), listener(server.url());
  writer.SignInAnonymously();
  listener.token = writer.token;
  const std::string path = writer.node + "/note";
  listener.Listen(path);

  constexpr int kWrites = 20;
  const auto note = [](int i) { return fmt::format("{:02} {}", i, std::string(900, '.')); };
  for (int i = 1; i <= kWrites; ++i) ASSERT_EQ(writer.Write(Json::Object{{path, note(i)}})["error"], nullptr);
  std::vector<std::string> heard;
  while (heard.empty() || heard.back() != note(kWrites))
    heard.push_back(listener.NextEvent()["value"].AsString());
  EXPECT_LT(heard.size(), kWrites / 2);
  EXPECT_TRUE(std::ranges::is_sorted(heard));
}

TEST_F(Server, AnAccountThatSendsBeyondItsPaceWaitsAndNobodyElse) {
  std::vector<std::string> options = ServerProcess::Lenient();
  options.insert(options.end(), {"--sent-per-second", "2000"});  // 4,000 bytes at once
  ServerProcess server(store, "https://issuer.invalid", "127.0.0.1:0", options);
  WireDevice flooder(server.url()), bystander(server.url());
  flooder.SignInAnonymously();
  bystander.SignInAnonymously();
  const auto note = [](int i) { return fmt::format("{} {}", i, std::string(5000, '.')); };

  // The second write has to wait for the budget to come back from below -5,000.
  std::future<void> flooding = std::async(std::launch::async, [&] {
    for (int i = 1; i <= 2; ++i)
      ASSERT_EQ(flooder.Write(Json::Object{{flooder.node + "/note", note(i)}})["error"], nullptr);
  });
  for (int i = 0; i < 20; ++i)
    ASSERT_EQ(bystander.Write(Json::Object{{bystander.node + "/M", i}})["error"], nullptr);
  EXPECT_EQ(flooding.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  flooding.get();
  EXPECT_EQ(flooder.Read(flooder.node + "/note")["result"], note(2)) << "what waits is taken, not refused";
}

TEST_F(Server, LetsOneAddressHoldOnlySoManyConnectionsAndSignIns) {
  ServerProcess server(store, "https://issuer.invalid", "127.0.0.1:0",
                       {"--connections-per-address", "3", "--sign-ins-per-address", "2"});
  std::deque<WireDevice> devices;
  for (int i = 0; i < 3; ++i) devices.emplace_back(server.url());
  RawClient crowded(server.authority());  // refused before it says a word
  EXPECT_THAT(
      crowded.Head() + crowded.Rest(),
      testing::AllOf(HasSubstr("HTTP/1.1 429"), HasSubstr("Too many connections from this address.")));
  RawClient health(server.authority(), "127.0.0.2");
  ASSERT_TRUE(health.Send(RawClient::Get("/health")));
  EXPECT_THAT(health.Head(), HasSubstr("HTTP/1.1 200"));

  devices.pop_front();
  EXPECT_TRUE(Eventually([&] {
    try {
      devices.emplace_back(server.url());
      return true;
    } catch (const std::runtime_error&) {
      return false;
    }
  }));

  devices[0].SignInAnonymously();
  devices[1].SignInAnonymously();
  const Json refused = devices[2].Ask(Json::Object{{"op", "sign_in"}});
  EXPECT_EQ(refused["error"]["code"], 1);
  EXPECT_THAT(refused["error"]["message"].Dump(), HasSubstr("Too many sign-ins from this address"));
  EXPECT_EQ(devices[1].Read(devices[1].node)["error"], nullptr);
}

TEST_F(Server, CountsTheClientsOfATrustedProxyByTheAddressThatItForwards) {
  ServerProcess server(store, "https://issuer.invalid", "127.0.0.1:0",
                       {"--trusted-proxy", "127.0.0.1", "--connections-per-address", "1"});
  const auto upgrade = [&](const char* from, const char* headers) {
    RawClient client(server.authority(), from);
    client.Send(RawClient::Upgrade(headers));
    return std::pair(client.Head().substr(0, 12), std::move(client));
  };
  std::deque<std::pair<std::string, RawClient>> clients;
  clients.push_back(upgrade("127.0.0.1", "X-Forwarded-For: 203.0.113.9, 198.51.100.1\r\n"));
  clients.push_back(
      upgrade("127.0.0.1", "X-Forwarded-For: 198.51.100.1\r\nX-Forwarded-For: 198.51.100.2\r\n"));
  clients.push_back(upgrade("127.0.0.1", "X-Forwarded-For: 198.51.100.1\r\n"));
  clients.push_back(upgrade("127.0.0.2", "X-Forwarded-For: 198.51.100.3\r\n"));  // no proxy of ours
  std::vector<std::string> heads;
  for (const auto& [head, client] : clients) heads.push_back(head);
  EXPECT_THAT(heads, testing::ElementsAre("HTTP/1.1 101", "HTTP/1.1 101", "HTTP/1.1 429", "HTTP/1.1 101"));
  EXPECT_THAT(RawClient(server.authority(), "127.0.0.2").Head(), HasSubstr("HTTP/1.1 429"));
}

TEST_F(Server, AnswersHealthBeyondItsBoundOnConnectionsAndEndsThoseThatNameNoAccount) {
  ServerProcess server(store, "https://issuer.invalid", "127.0.0.1:0",
                       {"--connections", "2", "--sign-in-within", "1"});
  WireDevice named(server.url()), unnamed(server.url());
  named.SignInAnonymously();
  ASSERT_EQ(named.Read(named.node)["error"], nullptr);

  RawClient full(server.authority());
  full.Send(RawClient::Upgrade());
  EXPECT_THAT(full.Head() + full.Rest(),
              testing::AllOf(HasSubstr("HTTP/1.1 503"), HasSubstr("The service is full")));
  RawClient health(server.authority());
  health.Send(RawClient::Get("/health"));
  EXPECT_THAT(health.Head(), HasSubstr("HTTP/1.1 200"));

  EXPECT_TRUE(unnamed.AwaitEnd());
  EXPECT_EQ(named.Read(named.node + "/M")["error"], nullptr);
  WireDevice newcomer(server.url());  // in the place of the one that ended
  EXPECT_TRUE(newcomer.Read("messages")["result"].IsArray());
}

TEST_F(Server, DropsADeviceThatDoesNotReadItsAnswers) {
  // Some 1 MB in values that a user may write: each change below sends all of it again. Unless the service
  // takes them, only the silence rule would end the connection, a minute later.
  constexpr int kValues = 4;
  constexpr size_t kValueBytes = 250'000;
  ServerProcess server(store);
  WireDevice owner(server.url());
  owner.SignInAnonymously();
  for (int i = 0; i < kValues; ++i) {
    const Json taken =
        owner.Write(Json::Object{{fmt::format("{}/large{}", owner.node, i), std::string(kValueBytes, 'x')}});
    ASSERT_EQ(taken["error"], nullptr);
  }
  const auto sockets = [&] {
    return std::distance(std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", server.id())), {});
  };
  const auto before = sockets();

  std::promise<void> opened, answered, released;
  bool asleep = false;
  platform::WebSocket sleeper(platform::Url::Parse(server.url()).value(),
                              {.opened = [&](uint64_t) { opened.set_value(); },
                               .received =
                                   [&](const std::string&) {
                                     if (std::exchange(asleep, true)) return;
                                     answered.set_value();
                                     released.get_future().wait();
                                   },
                               .closed = [](const std::string&) { return std::nullopt; }});
  opened.get_future().wait();
  const Json listen = Json::Object{
      {"id", 1}, {"op", "listen"}, {"listener", 1}, {"token", owner.token}, {"path", owner.node}};
  sleeper.Send(1, listen.Dump());
  answered.get_future().wait();
  int changes = 0;
  EXPECT_TRUE(Eventually([&] {
    owner.Write(Json::Object{{owner.node + "/count", ++changes}});  // each sends the whole node again
    return sockets() == before;
  }));
  released.set_value();
}

TEST_F(Server, DropsTheSlowestReadersOfAnAccountWhoseDevicesLeaveTooMuchUnread) {
  constexpr int kSleepers = 40;  // with 3 MB each, more than an account's 32 MB
  ServerProcess server(store);
  WireDevice owner(server.url());
  owner.SignInAnonymously();
  for (int i = 0; i < 12; ++i) {
    ASSERT_EQ(
        owner.Write(Json::Object{{fmt::format("{}/v{}", owner.node, i), std::string(250'000, 'x')}})["error"],
        nullptr);
  }
  const auto sockets = [&] {
    return std::distance(std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", server.id())), {});
  };
  const auto before = sockets();
  std::deque<Sleeper> sleepers;
  const Json read = Json::Object{{"id", 1}, {"op", "read"}, {"token", owner.token}, {"path", owner.node}};
  for (int i = 0; i < kSleepers; ++i) sleepers.emplace_back(server.authority(), read);
  EXPECT_TRUE(Eventually([&] { return sockets() < before + kSleepers / 2; }));
  EXPECT_TRUE(owner.Read(owner.node + "/v0")["result"].IsString());
}

TEST_F(Server, AChangeReachesTheListenersOfEveryInstanceAlsoAfterTheDatabaseWasAway) {
  PrivatePostgres postgres;
  ServerProcess first(postgres.address()), second(postgres.address());
  WireDevice writer(first.url()), listener(second.url());
  writer.SignInAnonymously();
  listener.token = writer.token;
  listener.Listen(writer.node + "/M");

  for (const int seconds : {60, 120}) {
    EXPECT_EQ(StatusOf(second), 200);
    writer.Write(Json::Object{{writer.node + "/M", seconds}});
    EXPECT_EQ(listener.NextEvent()["value"], seconds);
    postgres.Crash();
    EXPECT_EQ(StatusOf(second), 503);
    postgres.Start();
  }
}

struct Ear : Trackable {
  void Hear(const platform::ValueEvent& event) { value = event.snapshot.value; }
  Json value;
};

TEST_F(Server, KillingAnInstanceOrTheDatabaseAmidWritesLosesNone) {
  PrivatePostgres postgres;
  // An address of this process's own, so that no other test takes the port while the server is away.
  const std::string host = fmt::format("127.1.{}.{}", getpid() / 256 % 256, getpid() % 256);
  std::optional<ServerProcess> server(std::in_place, postgres.address(), "https://issuer.invalid",
                                      host + ":0");
  const std::string authority = server->authority();
  platform::ProvideBackendClient(engine, std::make_shared<platform::HostedTransport>(server->url()),
                                 server->url(), folder.path());
  const Task<platform::User> sign_in = Service<platform::Auth>().SignInAnonymously();
  ASSERT_TRUE(RunFramesUntil([&] { return sign_in.Finished(); }));
  const platform::Reference node = Service<platform::Database>().At("users/" + sign_in.Result().id);
  Ear ear;
  node.Child("last").Listen(ear, &Ear::Hear);

  std::vector<Task<>> writes;
  const auto acknowledged = [&] { return std::ranges::count_if(writes, &Task<>::Completed); };
  const auto amid_writes = [&](const std::function<void()>& disaster) {
    constexpr int kBurst = 150;
    const auto before = std::ssize(writes);
    for (auto i = before; i < before + kBurst; ++i) {
      writes.push_back(node.Update(Json::Object{{fmt::format("all/{}", i), i}, {"last", i}}));
    }
    ASSERT_TRUE(RunFramesUntil([&] { return acknowledged() > before; }));
    ASSERT_FALSE(writes.back().Finished());
    disaster();
    ASSERT_TRUE(RunFramesUntil([&] { return writes.back().Finished(); }));
  };
  const auto await_outage = [] {
    ASSERT_TRUE(RunFramesUntil([] { return !Service<platform::Backend>().Reachable(); }));
  };

  amid_writes([&] {
    server.reset();
    await_outage();
    server.emplace(postgres.address(), "https://issuer.invalid", authority);
  });
  amid_writes([&] {
    postgres.Crash();
    await_outage();
    postgres.Start();
  });

  EXPECT_EQ(acknowledged(), std::ssize(writes));
  const Task<platform::Snapshot> all = node.Child("all").Read();
  EXPECT_TRUE(RunFramesUntil([&] { return all.Finished() && ear.value == writes.size() - 1; })) << ear.value;
  EXPECT_EQ(all.Result().value.AsArray().size(), writes.size());
}

TEST_F(Server, PlainAddressesAreForThisMachineOnly) {
  for (const char* address :
       {"ws://127.0.0.1:8750", "ws://localhost/", "ws://[::1]:1/x", "wss://backend.example"}) {
    EXPECT_NO_THROW(platform::HostedTransport{address}) << address;
  }
  for (const char* address :
       {"ws://backend.example", "ws://127.0.0.1.example", "ws://127.0.0.1@backend.example",
        "ws://localhost.example", "ws://10.0.0.1", "https://backend.example", "backend.example"}) {
    EXPECT_THROW(platform::HostedTransport{address}, std::invalid_argument) << address;
  }
}

}  // namespace
}  // namespace resonel

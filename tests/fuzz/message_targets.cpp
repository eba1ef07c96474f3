/*
 * Plays damaged conversations against both ends of the backend protocol. Requests feeds lines to a
 * real service over a recording peer, then checks that the store stayed sound and another user's
 * data stayed out of reach. Answers feeds lines to a real client whose transport sends nothing,
 * after making the calls that such lines would answer. Both work through an input line by line and
 * let the work that a line caused run before the next line.
 */
#include "backend/connection.h"
#include "backend/sqlite_store.h"
#include "engine/base/strings.h"
#include "fuzz/target.h"
#include "platform/backend/auth.h"
#include "platform/backend/client/client.h"
#include "platform/backend/database.h"
#include "platform/backend/path.h"
#include "platform/backend/push.h"
#include "platform/backend/remote_config.h"
#include "support/driver.h"

// An input is a conversation, with one message on each line.
namespace resonel::fuzz {
namespace {

using platform::Json;

// ---- What a device may send. $T and $U stand for its token and its user id, $V for another user's id.

constexpr char kRequests[] = R"({"id":1,"op":"listen","token":"$T","path":"users/$U/hi","listener":1}
{"id":2,"op":"write","token":"$T","slot":0,"write_id":"a","changes":{"users/$U/hi":{"TS":{".sv":"timestamp"},"OH":[1,2]},"users/$U/name":"Ana"}}
{"id":3,"op":"write","token":"$T","slot":1,"write_id":"b","changes":{"users/$U/hi/OH/4":0.5,"users/$U/name":null}}
{"id":4,"op":"read","token":"$T","path":"users/$U"}
{"id":5,"op":"unlisten","listener":1})";
// Asks among other things for the node of $V, which has to be refused, and ends by deleting its
// own account.
constexpr char kOtherRequests[] = R"({"id":1,"op":"sign_in","credential":{"provider":"google","id_token":"x"}}
{"id":2,"op":"read","path":"aphorism/4"}
{"id":3,"op":"config"}
{"id":4,"op":"push","push_token":"0123456789012345678901234567890123456789"}
{"id":5,"op":"read","token":"$T","path":"users/$V"}
{"id":6,"op":"delete_account","token":"$T"})";
constexpr char kSecret[] = "another user's secret";

// Stands in for the network: answers are kept for the checks, and scheduled actions wait until the
// loop in Requests runs them.
struct RecordingPeer final : backend::Connection::Peer {
  void Deliver(std::string text) override { delivered.push_back(std::move(text)); }
  void HangUp() override {}
  void Schedule(std::function<void()> action) override { scheduled.push_back(std::move(action)); }

  std::vector<std::string> delivered;
  std::vector<std::function<void()>> scheduled;
};

void Requests(const std::string& input) {
  // Accepts any credential and takes the id token as the subject, so that damaged sign-ins get
  // past this point and reach the service.
  const auto verify = [](const platform::Credential& credential) {
    return backend::Identity{.issuer = "test", .subject = credential.id_token};
  };
  // One service and one other user serve all inputs, which saves building a store each time.
  static backend::BackendService service(std::make_shared<backend::SqliteStore>(""),
                                         {.now = [] { return kTestStart; }, .verify = verify});
  static const std::string other = service.SignInAnonymously().user.id;
  // Published anew for each input, so the comparison at the end starts from a known value.
  service.Publish(platform::UserPath(other), kSecret);
  // A fresh user for each input. Its token and id differ every time, which is why the inputs carry
  // $T and $U and have them filled in below.
  const auto [user, token] = service.SignInAnonymously();

  const LogCapture log;
  RecordingPeer peer;
  backend::Connection connection(service, peer);
  // A named string, because the lines split from it are views into it.
  const std::string lines =
      ReplaceAll(ReplaceAll(ReplaceAll(input, "$T", token), "$U", user.id), "$V", other);
  for (const std::string_view line : Split(lines, '\n')) {
    connection.Receive(line);
    // The queue is taken out before it is run, since an action may schedule another and so change
    // the vector during the loop. What is added waits for the next line.
    for (const auto& action : std::exchange(peer.scheduled, {})) action();
  }

  // A refusal is a normal answer; an error in the log is not.
  Require(log.errors.empty(), "no request makes the store fail");
  for (const std::string& text : peer.delivered) {
    // Damaged text may have been stored and sent back, so the answers too have to be valid JSON.
    Require(Json::TryParse(text).has_value(), "a device can read every answer");
    Require(text.find(kSecret) == text.npos, "nobody reads another's node");
  }
  Require(service.Read(platform::UserPath(other)) == kSecret, "nobody writes another's node");
  // Keeps the shared service from filling up with the users of earlier inputs.
  service.DeleteAccount(user.id);
}

// ---- What a service may answer to the requests that Answers makes

constexpr char kAnswers[] =
    R"({"id":1,"result":{"token":"t","user":{"id":"u","anonymous":true,"email":"","name":"","created":1,"signed_in":2}}}
{"id":2,"result":{"custom_message":"{}","n":3}}
{"id":3,"result":"0123456789012345678901234567890123456789"}
{"id":4,"result":null}
{"id":5,"error":{"code":1,"message":"No."}}
{"id":6,"result":{"TS":5}}
{"listener":1,"value":[1,2]}
{"push":{"from":"a","link":"b","notification":{"title":"c","body":"d"},"data":{"e":"f"}}}
{"listener":1,"error":{"code":2,"message":"Gone."}})";

// Reports itself reachable and swallows what is sent. It keeps the receiver it is started with,
// through which Answers plays the server.
struct SilentTransport final : platform::Transport {
  void Start(Receiver& it) override { receiver = &it; }
  void Stop() override {}
  bool Reachable() const override { return true; }
  void Send(std::string) override {}

  Receiver* receiver = nullptr;
};

struct Listener : Trackable {
  // Reads the value so that a damaged snapshot is really gone through, not just passed along.
  void Hear(const platform::ValueEvent& event) { event.snapshot.RawJson(); }
};

void Answers(const std::string& input) {
  const TemporaryFolder folder;
  const ManualTime time(kTestStart);
  Engine engine(time, /*seed=*/1);
  const auto transport = std::make_shared<SilentTransport>();
  platform::ProvideBackendClient(engine, transport, "test", folder.path());
  // Uses the receiver, so the client must have started the transport by now.
  transport->receiver->OnConnected();

  Listener listener;
  const auto settle = [&](const auto& task) {
    // Asks for the error message of failed and successful tasks alike, so that both ways are run.
    task.Then(listener, [](const auto& it) { it.ErrorMessage(); });
  };
  const platform::Reference node = Service<platform::Database>().At("users/u");
  Service<platform::Database>().EnablePersistence();
  // The example answers fit these calls in this order: a user for id 1, settings for 2, a push
  // token for 3 and null for the write, 4. Moving a call would pair the answers with the wrong
  // ones.
  settle(Service<platform::Auth>().SignInAnonymously());
  settle(Service<platform::RemoteConfig>().Fetch({}));
  settle(Service<platform::Push>().Token());
  settle(node.Set(1));
  settle(node.Read());
  node.Listen(listener, &Listener::Hear);
  for (const std::string_view line : Split(input, '\n')) {
    try {
      transport->receiver->OnMessage(std::string(line));
    } catch (const platform::JsonError&) {
      // The mailbox would log it, and go on.
    }
    // A frame after each message lets the engine act on it before the next arrives.
    engine.RunFrame();
  }
  // Comes last, so that it works on whatever configuration the messages have left behind.
  settle(Service<platform::RemoteConfig>().Activate());
}

}  // namespace

std::vector<Target> MessageTargets() {
  // Thirty opening brackets, a 1 and thirty closing ones: valid JSON, but deeply nested.
  const std::string deep = fmt::format("{:[<30}1{:]<30}", "", "");
  return {
      {"requests",
       Requests,
       {kRequests, kOtherRequests},
       {"$U", "$V", "$T", "/", "../", "users/", "%", "_", "\\u0000", "/a/b/c/d/e/f/g/h", "push", "messages",
        deep},
       500},
      {"answers", Answers, {kAnswers}, {"\"error\":", "\"result\":", "\"id\":", "/", "\\u0000", deep}, 50},
  };
}

}  // namespace resonel::fuzz

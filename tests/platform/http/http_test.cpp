/*
 * Tests the HTTP and WebSocket clients against real servers on the loopback address. The threaded
 * client works in the background and hands its results over in the engine's frames, so the fixture
 * runs frames until a response is there. The TLS test starts an openssl server as a child process
 * and puts the same certificate cases to both kinds of client.
 */
#include <future>

#include "platform/http/fetch.h"
#include "platform/http/threaded_http.h"
#include "platform/http/web_socket.h"
#include "platform/system/process.h"
#include "support/child_process.h"
#include "support/engine_test.h"
#include "support/loopback_http.h"
#include "support/real_time_wait.h"

namespace resonel::platform {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class HttpTest : public EngineTest {
 protected:
  HttpResponse Finish(const HttpRequest& request) {
    const Task<HttpResponse> response = http->Send(request);
    EXPECT_FALSE(response.Finished());
    EXPECT_TRUE(RunFramesUntil([&] { return response.Finished(); }));
    return response.Result();
  }

  // Other targets echo the request and need the X-Tone header, since at() throws without it. It is
  // looked up in lower case, whatever the client sent.
  LoopbackHttp server{[](const LoopbackHttp::Request& request) -> LoopbackHttp::Reply {
    if (request.target == "/silent") return {.status = 0};
    if (request.target == "/moved") return {.status = 302, .headers = {{"Location", "/new"}}};
    return {418, request.method + " " + request.headers.at("x-tone") + " " + request.body};
  }};
  // Optional so that a test can destroy the client early, and declared after the server so that it
  // goes first.
  std::optional<ThreadedHttp> http{std::in_place};
};

TEST_F(HttpTest, GivesWhateverTheServerAnswers) {
  // The length is given because the text would otherwise end at its zero byte.
  const std::string body("a\0b", 3);
  const HttpResponse response = Finish({"POST", server.url(), {{"X-Tone", "low"}}, body});
  EXPECT_EQ(response.status, 418);
  EXPECT_EQ(response.body, "POST low " + body);
  // The redirect is reported, not followed, and the relative Location is completed to a full
  // address.
  EXPECT_EQ(Finish({.url = server.url() + "/moved"}).redirect, server.url() + "/new");
}

TEST_F(HttpTest, FailsWithoutAResponse) {
  // In turn: silence beyond the timeout, a refused connection, a scheme that is not HTTP, and a
  // header value whose line break would begin another header.
  const HttpRequest requests[] = {
      {.url = server.url() + "/silent", .timeout = 50ms},
      {.url = "http://127.0.0.1:1"},
      {.url = "file:///etc/hostname"},
      {.url = server.url(), .headers = {{"X-Tone", "low\r\nX-Smuggled: yes"}}},
  };
  for (const HttpRequest& request : requests) EXPECT_THROW(Finish(request), HttpError) << request.url;
}

TEST_F(HttpTest, AbandonsARequestWhenItGoes) {
  // With a day's timeout, a client that waited for its requests on destruction would hang here.
  http->Send({.url = server.url() + "/silent", .timeout = 24h});
  // Makes sure that the request is really under way before the client goes.
  ASSERT_TRUE(Eventually([&] { return !server.Requests().empty(); }));
  http.reset();
  // Anything the abandoned request left behind would run in this frame.
  Frames(1);
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST(Tls, BothClientsCheckTheCertificateAndItsName) {
  const TemporaryFolder folder;
  const std::string certificate = folder.path() / "certificate.pem", key = folder.path() / "key.pem";
  ASSERT_EQ(RunProcess({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
                        "-nodes", "-subj", "/CN=test", "-addext", "subjectAltName=DNS:localhost", "-keyout",
                        key, "-out", certificate})
                .exit_code,
            0);
  ChildProcess server(
      {"openssl", "s_server", "-www", "-accept", "127.0.0.1:0", "-cert", certificate, "-key", key});
  // The server was started on port 0, so the system chose the port and it has to be read from the
  // output.
  const std::string port = server.AwaitLine("ACCEPT 127.0.0.1:");

  const struct {
    std::string host, trusted;
    bool accepted;
  } cases[] = {{"localhost", certificate, true}, {"localhost", "", false}, {"127.0.0.1", certificate, false}};
  for (const auto& [host, trusted, accepted] : cases) {
    SCOPED_TRACE(host + " " + trusted);
    const auto fetch = [&, host = host, trusted = trusted] {
      return Fetch({.url = "https://" + host + ":" + port}, {}, trusted);
    };
    if (accepted) {
      EXPECT_EQ(fetch().status, 200);
    } else {
      EXPECT_THAT(fetch, testing::ThrowsMessage<HttpError>(HasSubstr("certificate")));
    }

    // This server speaks no WebSocket, so the best that can happen is to be turned down after the TLS
    // handshake.
    std::promise<std::string> reason;
    // The promise is declared before the socket and so outlives it, as the callback refers to it.
    // get() blocks until closed has given its reason.
    const WebSocket socket(Url::Parse("wss://" + host + ":" + port).value(),
                           {.closed =
                                [&](const std::string& why) {
                                  reason.set_value(why);
                                  return std::nullopt;
                                }},
                           trusted);
    EXPECT_THAT(reason.get_future().get(), HasSubstr(accepted ? "declined" : "certificate verify failed"));
  }
}

}  // namespace
}  // namespace resonel::platform

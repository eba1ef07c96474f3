/*
 * Takes a browser sign-in through its whole course, with a test issuer on one side and a scripted
 * device in place of the browser. Begin starts a sign-in and catches the address it opens. From
 * there either Consent asks the issuer for the genuine way back, or ComeBack calls the app's own
 * address with fields of the test's choice. Outcome then runs frames until the task ends and sums
 * up the result as one word or the email address.
 */
#include "platform/sign_in/browser_sign_in.h"

#include "engine/base/enum_names.h"
#include "platform/http/fetch.h"
#include "platform/http/threaded_http.h"
#include "support/driver.h"
#include "support/engine_test.h"
#include "support/real_time_wait.h"
#include "support/test_issuer.h"

namespace resonel::platform {
namespace {

class BrowserSignInTest : public EngineTest {
 protected:
  BrowserSignInTest() {
    engine.Provide<Device>(device);
    engine.Provide<Http>(std::make_shared<ThreadedHttp>());
    provider.configuration = {.request_email = true, .web_client_id = "app"};
  }

  // Starts a sign-in, and gives the address that it opens.
  std::string Begin() {
    // Cleared first, so that the entry taken below belongs to this sign-in and not to an earlier
    // one.
    device->opened.clear();
    sign_in = provider.SignIn();
    EXPECT_TRUE(RunFramesUntil([&] { return !device->opened.empty(); }));
    return device->opened.at(0);
  }
  static std::string Consent(const std::string& address) {
    // Returns the redirect without following it, so a test decides when, and how often, the app is
    // called back.
    return Fetch({.url = WithQuery(address, {{"login_hint", "ada@example.org"}})}).redirect;
  }
  static int ComeBack(const std::string& address, Fields fields) {
    Fields question = QueryOf(address);
    // Adds the right state only if the caller gave none, since emplace keeps an existing entry.
    // That is how a test can send a guessed one.
    fields.emplace("state", question["state"]);
    return Fetch({.url = WithQuery(question["redirect_uri"], fields)}).status;
  }
  std::string Outcome() {
    EXPECT_TRUE(RunFramesUntil([&] { return sign_in.Finished(); }));
    try {
      return sign_in.Cancelled() ? "cancelled" : sign_in.Result().email;
    } catch (const SignInError& error) {
      return EnumName(error.status);
    }
  }

  TestIssuer issuer;
  std::shared_ptr<ScriptedDevice> device = std::make_shared<ScriptedDevice>();
  BrowserSignIn provider{issuer.url(), ""};
  Task<GoogleUser> sign_in;
};

TEST_F(BrowserSignInTest, TakesTheCodeOfItsOwnRequestOnly) {
  const std::string address = Begin();
  // A wrong state is answered with 404 and does not end the sign-in. The genuine answer below
  // still gets through.
  EXPECT_EQ(ComeBack(address, {{"code", "planted"}, {"state", "guessed"}}), 404);
  const std::string back = Consent(address);
  EXPECT_EQ(Fetch({.url = back}).status, 200);
  EXPECT_EQ(Outcome(), "ada@example.org");
  EXPECT_THROW(Fetch({.url = back}), HttpError) << "nothing listens any longer";

  // The second address comes from a new sign-in, and its secrets must not repeat those of the
  // first.
  const Fields first = QueryOf(address), second = QueryOf(Begin());
  for (const char* secret : {"state", "nonce", "code_challenge"})
    EXPECT_NE(first.at(secret), second.at(secret));
}

TEST_F(BrowserSignInTest, ReportsEachWayOfFailing) {
  ComeBack(Begin(), {{"error", "access_denied"}});
  EXPECT_EQ(Outcome(), "cancelled");

  // The state is right here, but the issuer never gave out this code and refuses to exchange it.
  ComeBack(Begin(), {{"code", "of somebody else"}});
  EXPECT_EQ(Outcome(), "Refused");

  // This stays set for the rest of the test. The cases that follow need no good answer from the
  // issuer.
  issuer.wrong_nonce = "replayed";
  Fetch({.url = Consent(Begin())});
  EXPECT_EQ(Outcome(), "InvalidAnswer");

  Begin();
  // The scripted clock jumps ahead, so the test does not really wait.
  time.Advance(BrowserSignIn::kPatience);
  EXPECT_EQ(Outcome(), "Timeout");

  // These fail at different points: an address that is not accepted as configuration, a port where
  // nothing answers, and an issuer whose name differs by a final slash.
  const std::pair<std::string, const char*> issuers[] = {{"http://issuer.example", "NotConfigured"},
                                                         {"http://127.0.0.1:1", "NetworkError"},
                                                         {issuer.url() + "/", "InvalidAnswer"}};
  for (const auto& [address, status] : issuers) {
    BrowserSignIn misconfigured(address, "");
    misconfigured.configuration = provider.configuration;
    sign_in = misconfigured.SignIn();
    EXPECT_EQ(Outcome(), status);
  }
}

}  // namespace
}  // namespace resonel::platform

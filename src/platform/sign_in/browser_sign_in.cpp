/*
 * Signs a player in through the system's browser with an OpenID Connect code flow. SignIn asks the
 * issuer for its endpoints, Authorize opens the browser and waits at a loopback listener for the
 * code, and Redemption builds the request that trades the code for tokens, from which UserIn takes
 * the user. One Attempt carries the secrets and the redirect address through these steps, so the
 * last request matches the first.
 */
#include "platform/sign_in/browser_sign_in.h"

#include <fmt/format.h>

#include "engine/async/mailbox.h"
#include "engine/scene/engine.h"
#include "platform/backend/protocol.h"
#include "platform/crypto/crypto.h"
#include "platform/crypto/encoding.h"
#include "platform/http/loopback_listener.h"
#include "platform/http/url.h"
#include "platform/sign_in/open_id.h"
#include "platform/system/device.h"

namespace resonel::platform {
namespace {

// 32 bytes make 43 characters of unpadded Base64, the shortest verifier that PKCE allows.
constexpr size_t kSecretBytes = 32;

constexpr const char* kFarewellPage = R"(<!doctype html><meta charset="utf-8"><title>Resonel</title>
<body style="display:grid;place-items:center;height:95vh;background:#0e0a1f;color:#f1ecfa;font:1.4em sans-serif">
<p>You can close this tab and return to Resonel.</p>)";

std::string NewSecret() { return ToBase64Url(RandomBytes(kSecretBytes)); }

GoogleUser UserIn(const HttpResponse& response, const std::string& nonce) {
  // An error page that is not JSON becomes a null value instead of a parse error.
  const Json tokens = Json::TryParse(response.body).value_or(Json());
  if (!response.Ok()) {
    throw SignInError(SignInStatus::Refused,
                      fmt::format("The issuer answered {} {}.", response.status, TextOf(tokens, "error")));
  }
  // The backend verifies the rest. Only this end knows the nonce.
  const std::string text = TextOf(tokens, "id_token");
  const std::optional<IdToken> token = IdToken::Parse(text);
  if (!token || token->claims["nonce"] != nonce) {
    throw SignInError(SignInStatus::InvalidAnswer, "The ID token does not belong to this sign-in.");
  }
  return {TextOf(token->claims, "name"), TextOf(token->claims, "email"), TextOf(token->claims, "sub"), text};
}

}  // namespace

// What one sign-in must remember between its steps. state ties the redirect to it, nonce the ID
// token, and verifier the redemption of the code; fresh ones for each attempt keep an old answer
// from fitting a new one.
struct BrowserSignIn::Attempt {
  Configuration configuration;
  std::string state = NewSecret();
  std::string nonce = NewSecret();
  std::string verifier = NewSecret();
  std::string redirect;
};

Task<GoogleUser> BrowserSignIn::SignIn() {
  if (!configuration || configuration->web_client_id.empty()) {
    throw SignInError(SignInStatus::NotConfigured, "google.client_id is not set.");
  }
  // A copy, as configuration is public and may change while the coroutine waits.
  Attempt attempt{*configuration};

  const Task<HttpResponse> discovery = Ask(IssuerEndpoints::RequestFor(issuer_));
  const HttpResponse description = co_await discovery;
  const IssuerEndpoints endpoints = IssuerEndpoints::From(description, issuer_);

  const Task<std::string> authorization = Authorize(attempt, endpoints.authorization);
  const std::string code = co_await authorization;

  const Task<HttpResponse> redemption = Ask(Redemption(attempt, code, endpoints.token));
  const HttpResponse tokens = co_await redemption;
  co_return UserIn(tokens, attempt.nonce);
}

Task<HttpResponse> BrowserSignIn::Ask(HttpRequest request) {
  const Task<HttpResponse> response = Service<Http>().Send(std::move(request));
  // Waits for the end rather than the result, so that a failure can be turned into a SignInError
  // below.
  const TaskEnd end = response.Settled();
  co_await end;
  if (response.Failed()) throw SignInError(SignInStatus::NetworkError, response.ErrorMessage());
  co_return response.Result();
}

// attempt is held by reference across the wait; it lives in the frame of SignIn, which awaits this
// task.
Task<std::string> BrowserSignIn::Authorize(Attempt& attempt, std::string endpoint) {
  const TaskSource<Fields> arrival;
  const LoopbackListener listener([arrival, state = attempt.state, mailbox = Engine::Current().mailbox()](
                                      const LoopbackListener::Request& request) -> LoopbackListener::Reply {
    // Any program or web page may knock here; only the issuer knows the state.
    Fields query = QueryOf(request.target);
    // A wrong state leaves the wait open for the real redirect.
    if (query["state"] != state) return {.status = 404};
    mailbox->Post([arrival, query] { arrival.Complete(query); });
    return {.body = kFarewellPage, .headers = {{"Content-Type", "text/html"}}};
  });
  Delay(kPatience).Then(*this, [arrival](const Task<>&) {
    arrival.Fail(
        std::make_exception_ptr(SignInError(SignInStatus::Timeout, "The browser did not come back.")));
  });

  // The listener must exist by now, since its address is part of the question; the token request
  // has to repeat the same one.
  attempt.redirect = listener.url() + "/";
  const Fields question{
      {"response_type", "code"},
      {"client_id", attempt.configuration.web_client_id},
      {"redirect_uri", attempt.redirect},
      {"scope", attempt.configuration.request_email ? "openid profile email" : "openid profile"},
      {"state", attempt.state},
      {"nonce", attempt.nonce},
      {"code_challenge", ToBase64Url(Sha256(attempt.verifier))},
      {"code_challenge_method", "S256"}};
  // Only the hash of the verifier goes through the browser. The verifier itself follows in the
  // token request, which shows that both come from the same program.
  Service<Device>().OpenAddress(WithQuery(endpoint, question));

  const Task<Fields> arrived = arrival.task();
  Fields answer = co_await arrived;
  // The player's refusal counts as backing out, not as an error.
  if (answer["error"] == "access_denied") throw TaskCancelled();
  if (answer["code"].empty()) throw SignInError(SignInStatus::Refused, "The issuer said: " + answer["error"]);
  co_return answer["code"];
}

HttpRequest BrowserSignIn::Redemption(const Attempt& attempt, const std::string& code,
                                      const std::string& endpoint) const {
  Fields form{{"grant_type", "authorization_code"},
              {"code", code},
              {"redirect_uri", attempt.redirect},
              {"client_id", attempt.configuration.web_client_id},
              {"code_verifier", attempt.verifier}};
  if (!client_secret_.empty()) form["client_secret"] = client_secret_;
  return {.method = "POST",
          .url = endpoint,
          .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
          .body = EncodeFields(form)};
}

}  // namespace resonel::platform

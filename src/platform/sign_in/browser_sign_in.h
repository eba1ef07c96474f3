#pragma once

#include <string>

#include "platform/http/http.h"
#include "platform/sign_in/google_sign_in.h"

namespace resonel::platform {

// OpenID Connect in the system's browser: an authorization code with PKCE, state and nonce, which comes back
// through a redirect to this machine.
class BrowserSignIn final : public GoogleSignIn, public Trackable {
 public:
  // A browser tab that is just closed says nothing, so the wait has to end by itself.
  static constexpr std::chrono::minutes kPatience{3};

  // Some issuers want a `client_secret` from desktop apps too, where it cannot be secret.
  BrowserSignIn(std::string issuer, std::string client_secret)
      : issuer_(std::move(issuer)), client_secret_(std::move(client_secret)) {}

  Task<GoogleUser> SignIn() override;

 private:
  struct Attempt;

  Task<HttpResponse> Ask(HttpRequest request);
  // Gives the code that the browser brings back.
  Task<std::string> Authorize(Attempt& attempt, std::string endpoint);
  HttpRequest Redemption(const Attempt& attempt, const std::string& code, const std::string& endpoint) const;

  std::string issuer_;
  std::string client_secret_;
};

}  // namespace resonel::platform

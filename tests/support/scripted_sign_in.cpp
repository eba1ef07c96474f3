/*
 * Both sign-ins answer after an empty `Delay` instead of inside the call, so a caller has to cope
 * with a later answer.
 */
#include "support/scripted_sign_in.h"

#include "platform/sign_in/local_sign_in.h"

namespace resonel {

Task<platform::GoogleUser> ScriptedGoogleSignIn::SignIn() {
  const Task<> later = Delay({});
  co_await later;
  if (!email) throw TaskCancelled();
  co_return platform::LocalUser(*email);
}

void ScriptedAppleSignIn::Login(platform::AppleLoginRequest request,
                                std::function<void(const platform::AppleCredential&)> on_success,
                                std::function<void(const std::string& error)> on_error) {
  requests.push_back(request);
  const std::string token = platform::LocalIdToken{email, request.nonce}.Text();
  const platform::AppleIdCredential id{email, {token.begin(), token.end()}, {'c', 'o', 'd', 'e'}};
  // The e-mail and nonce are fixed at the call, but `error` and `credential` are read after the
  // delay, and an error wins.
  Delay({}).Then(
      *this, [=, this](const Task<>&) { error ? on_error(*error) : on_success(credential.value_or(id)); });
}

}  // namespace resonel

/*
 * Signs in with just an e-mail address, asked for through EmailPrompt, and packs it into a token
 * of the form local:nonce:email, which Parse takes apart again.
 */
#include "platform/sign_in/local_sign_in.h"

#include "engine/scene/engine.h"
#include "platform/sign_in/email_prompt.h"

namespace resonel::platform {
namespace {

constexpr std::string_view kPrefix = "local:";

}  // namespace

std::optional<LocalIdToken> LocalIdToken::Parse(std::string_view text) {
  if (!text.starts_with(kPrefix)) return std::nullopt;
  text.remove_prefix(kPrefix.size());
  // Splits at the first colon, so the nonce can hold none while the address may. local::x has an
  // empty nonce and passes; local:7: has no address and is refused.
  const size_t colon = text.find(':');
  if (colon == text.npos || colon + 1 == text.size()) return std::nullopt;
  return LocalIdToken{.email = std::string(text.substr(colon + 1)),
                      .nonce = std::string(text.substr(0, colon))};
}

std::string LocalIdToken::Text() const { return std::string(kPrefix) + nonce + ':' + email; }

GoogleUser LocalUser(const std::string& email) {
  return {.email = email, .user_id = email, .id_token = LocalIdToken{email}.Text()};
}

Task<GoogleUser> LocalSignIn::SignIn() {
  if (!configuration) throw SignInError(SignInStatus::NotConfigured, "The provider has no configuration.");
  const Task<std::string> question = Service<EmailPrompt>().Ask();
  const std::string email = co_await question;
  co_return LocalUser(email);
}

}  // namespace resonel::platform

#pragma once

#include <optional>
#include <string>

#include "platform/sign_in/google_sign_in.h"

namespace resonel::platform {

// The token of an account that lives on this computer only. It proves nothing, and only the embedded backend
// takes it.
struct LocalIdToken {
  // None for a token of any other kind.
  static std::optional<LocalIdToken> Parse(std::string_view text);
  std::string Text() const;

  std::string email;
  std::string nonce;
};

// The player with this address, as the embedded backend knows them.
GoogleUser LocalUser(const std::string& email);

// Stands in for Google with the embedded backend: it asks the EmailPrompt service for an address.
class LocalSignIn final : public GoogleSignIn, public Trackable {
 public:
  Task<GoogleUser> SignIn() override;
};

}  // namespace resonel::platform

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/sign_in/apple_sign_in.h"
#include "platform/sign_in/google_sign_in.h"

namespace resonel {

// Answers with the local account of this address; without one, the player backs out.
class ScriptedGoogleSignIn final : public platform::GoogleSignIn, public Trackable {
 public:
  std::optional<std::string> email;

  Task<platform::GoogleUser> SignIn() override;
};

// Answers with an Apple ID that the embedded backend accepts.
class ScriptedAppleSignIn final : public platform::AppleSignIn, public Trackable {
 public:
  std::string email = "player@apple.example";
  // In place of that: an error, or any other credential.
  std::optional<std::string> error;
  std::optional<platform::AppleCredential> credential;

  std::vector<platform::AppleLoginRequest> requests;

  void Login(platform::AppleLoginRequest request,
             std::function<void(const platform::AppleCredential&)> on_success,
             std::function<void(const std::string& error)> on_error) override;
};

}  // namespace resonel

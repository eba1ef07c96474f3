#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/async/task.h"

namespace resonel::platform {

struct GoogleUser {
  std::string display_name;
  std::string email;
  std::string user_id;
  std::string id_token;  // a secret: never log it
};

enum class SignInStatus { NotConfigured, NetworkError, Refused, InvalidAnswer, Timeout };

// What a provider's sign-in fails with.
struct SignInError : std::runtime_error {
  SignInError(SignInStatus status, const std::string& message)
      : std::runtime_error(message), status(status) {}

  SignInStatus status;
};

// Asks the player who they are.
class GoogleSignIn {
 public:
  struct Configuration {
    bool games_sign_in = false;
    bool request_email = false;
    bool request_id_token = false;
    std::string web_client_id;  // see AppSettings::google_client_id
  };

  virtual ~GoogleSignIn() = default;

  // None at first; a sign-in without one fails.
  std::optional<Configuration> configuration;

  // Ends cancelled when the player backs out, and fails with a SignInError.
  virtual Task<GoogleUser> SignIn() = 0;
};

}  // namespace resonel::platform

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/async/event.h"
#include "engine/async/task.h"

namespace resonel::platform {

struct User {
  std::string id;
  bool anonymous = true;
  std::string email;         // empty when the account has none
  std::string display_name;  // likewise
  int64_t created_ms = 0;    // Unix milliseconds on the server's clock
  int64_t last_sign_in_ms = 0;
};

// A sign-in provider's word for who the player is.
struct Credential {
  static constexpr const char* kGoogle = "google";
  static constexpr const char* kApple = "apple";

  static Credential Google(std::string id_token) { return {kGoogle, std::move(id_token)}; }
  static Credential Apple(std::string id_token, std::string raw_nonce, std::string authorization_code) {
    return {kApple, std::move(id_token), std::move(raw_nonce), std::move(authorization_code)};
  }

  std::string provider;
  std::string id_token;
  std::string raw_nonce;
  std::string authorization_code;
};

// The backend's accounts. Its tasks fail with a BackendError, also when the backend cannot be reached.
class Auth {
 public:
  virtual ~Auth() = default;

  // Remembered across restarts, and known from the start without the network.
  virtual const std::optional<User>& CurrentUser() const = 0;

  // Makes an account without credentials, unless such a one is signed in already.
  virtual Task<User> SignInAnonymously() = 0;
  // The first sign-in with a credential makes its account. Whoever is signed in stays so until it succeeds,
  // and is then signed out.
  virtual Task<User> SignIn(Credential credential) = 0;
  // Ends the listeners on this user's nodes and drops their cached values. Unsent writes are still sent.
  virtual void SignOut() = 0;
  // Deletes the signed-in account with its node, then signs out.
  virtual Task<> DeleteAccount() = 0;
  // Deletes the signed-in account's node and those of the anonymous accounts that it has replaced, then signs
  // out. The account stays, and every device that is still signed in to it hears data_deleted.
  virtual Task<> DeleteData() = 0;

  // The backend says that the signed-in account's data has been deleted since this device signed in. The user
  // stays signed in until the app signs out, so that a start after a kill hears of it again.
  Event<> data_deleted;
};

}  // namespace resonel::platform

#pragma once

#include <stdexcept>
#include <string>

namespace resonel::platform {

// Why the backend did not do what it was asked. The numbers travel in the protocol.
enum class BackendErrorCode {
  Unavailable = 1,      // it cannot be reached, or did not answer in time
  Invalid = 2,          // a malformed or oversized request
  Denied = 3,           // this user may not do that
  Unauthenticated = 4,  // the sign-in or the credential is not accepted
  DataDeleted = 5,      // the account's data has been deleted since this sign-in
};

// What the backend's tasks fail with.
struct BackendError : std::runtime_error {
  BackendError(BackendErrorCode code, const std::string& message) : std::runtime_error(message), code(code) {}

  BackendErrorCode code;
};

}  // namespace resonel::platform

#pragma once

#include <functional>
#include <string>

namespace resonel {

// The entry point of the account service.
class OlvexServiceCore {
 public:
  enum class PasswordRecoverFeedback {
    SUCCESS,
    FAILED_USERNAME_INVALID,
    FAILED_UNKNOWN_ACCOUNT,
    FAILED_NO_CONNECTION,
    FAILED_UNKNOWN,
  };

  static OlvexServiceCore& Instance() {
    static OlvexServiceCore _instance;
    return _instance;
  }

  // No account has a password to recover, so this asks nobody and answers with a failure at once.
  void RequestPasswordRecover(const std::string& /*userName*/,
                              const std::function<void(PasswordRecoverFeedback)>& result) const {
    if (result) result(PasswordRecoverFeedback::FAILED_UNKNOWN);
  }

 private:
  OlvexServiceCore() = default;
};

}  // namespace resonel

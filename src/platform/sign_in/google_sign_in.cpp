/*
 * Gives a sign-in status its name by position, so kNames must follow the order of SignInStatus.
 */
#include "platform/sign_in/google_sign_in.h"

namespace resonel::platform {

std::string_view NameOf(SignInStatus status) {
  constexpr std::string_view kNames[] = {"NotConfigured", "NetworkError", "Refused", "InvalidAnswer",
                                         "Timeout"};
  return kNames[static_cast<int>(status)];
}

}  // namespace resonel::platform

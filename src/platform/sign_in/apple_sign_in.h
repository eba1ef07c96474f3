#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace resonel::platform {

struct AppleLoginRequest {
  bool full_name = false;
  bool email = false;
  std::string nonce;  // the SHA-256 of the raw nonce, in hexadecimal
  std::optional<std::string> state;
};

struct AppleIdCredential {
  std::string user;
  std::vector<uint8_t> identity_token;
  std::vector<uint8_t> authorization_code;
};

// A saved password, which the service may offer in place of an Apple ID.
struct ApplePasswordCredential {
  std::string user;
};

using AppleCredential = std::variant<AppleIdCredential, ApplePasswordCredential>;

// Apple's authorization service. Most platforms have none: look it up with Engine::Find.
class AppleSignIn {
 public:
  virtual ~AppleSignIn() = default;

  // One of the two callbacks runs, on the main thread in a later frame.
  virtual void Login(AppleLoginRequest request, std::function<void(const AppleCredential&)> on_success,
                     std::function<void(const std::string& error)> on_error) = 0;
};

}  // namespace resonel::platform

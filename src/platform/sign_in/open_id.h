#pragma once

#include <optional>
#include <string>

#include "platform/http/http.h"
#include "platform/json/json.h"

// What the app and the server both need of OpenID Connect.

namespace resonel::platform {

inline constexpr const char* kGoogleIssuer = "https://accounts.google.com";

// An ID token taken apart. Nothing in it has been verified.
struct IdToken {
  static std::optional<IdToken> Parse(std::string_view text);

  Json header;
  Json claims;
  std::string signed_text;
  std::string signature;
};

// Where an issuer does what.
struct IssuerEndpoints {
  // Both throw a SignInError, among other things for an address that is neither https nor on this machine.
  static HttpRequest RequestFor(const std::string& issuer);
  static IssuerEndpoints From(const HttpResponse& response, const std::string& issuer);

  std::string authorization;
  std::string token;
  std::string keys;
};

}  // namespace resonel::platform

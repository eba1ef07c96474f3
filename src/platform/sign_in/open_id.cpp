/*
 * Takes apart ID tokens and finds out where an OpenID Connect issuer has its endpoints. RequestFor
 * builds the request for the issuer's description, and From checks the answer against the same
 * issuer before it gives out addresses.
 */
#include "platform/sign_in/open_id.h"

#include "engine/base/strings.h"
#include "platform/crypto/encoding.h"
#include "platform/http/url.h"
#include "platform/sign_in/google_sign_in.h"

namespace resonel::platform {
namespace {

constexpr std::chrono::seconds kTimeout{5};

}  // namespace

std::optional<IdToken> IdToken::Parse(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, '.');
  if (parts.size() != 3) return std::nullopt;
  try {
    // The signature covers the first two parts in their encoded form, so a.b.c keeps a.b as
    // signed_text.
    return IdToken{Json::Parse(FromBase64Url(parts[0])), Json::Parse(FromBase64Url(parts[1])),
                   std::string(text.substr(0, text.rfind('.'))), FromBase64Url(parts[2])};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

HttpRequest IssuerEndpoints::RequestFor(const std::string& issuer) {
  if (!IsConfidentialHttp(issuer)) {
    throw SignInError(SignInStatus::NotConfigured, "The issuer's address must begin with https://.");
  }
  return {.url = issuer + (issuer.ends_with('/') ? "" : "/") + ".well-known/openid-configuration",
          .timeout = kTimeout};
}

IssuerEndpoints IssuerEndpoints::From(const HttpResponse& response, const std::string& issuer) {
  const Json description = Json::TryParse(response.body).value_or(Json());
  // Compared letter by letter: a closing slash on one side only is a mismatch, though RequestFor
  // accepts both spellings.
  if (!response.Ok() || description["issuer"] != issuer) {
    throw SignInError(SignInStatus::InvalidAnswer, "There is no such issuer at " + issuer + ".");
  }
  // One missing address refuses the issuer as a whole.
  const auto address = [&](const char* name) {
    if (description[name].IsString() && IsConfidentialHttp(description[name].AsString())) {
      return description[name].AsString();
    }
    throw SignInError(SignInStatus::InvalidAnswer, std::string("The issuer has no safe ") + name + ".");
  };
  return {address("authorization_endpoint"), address("token_endpoint"), address("jwks_uri")};
}

}  // namespace resonel::platform

#pragma once

#include <memory>
#include <optional>

#include "platform/http/url.h"
#include "platform/json/json.h"
#include "support/loopback_http.h"

struct evp_pkey_st;

namespace resonel {

class SigningKey {
 public:
  explicit SigningKey(std::string id, unsigned bits = 2048);

  platform::Json AsWebKey() const;
  // With RS256, whatever the header says; by default that names RS256 and this key.
  std::string Sign(const platform::Json& claims, platform::Json header = {}) const;

 private:
  std::string id_;
  std::shared_ptr<evp_pkey_st> key_;
};

// An OpenID Connect issuer that signs in whoever `login_hint` names without asking, and insists on PKCE.
class TestIssuer {
 public:
  // Change these only while no request is under way.
  SigningKey key{"first"};
  std::optional<std::string> wrong_nonce;

  std::string url() const { return server_.url(); }
  // Those of a good token, valid for an hour from now.
  platform::Json Claims(const std::string& email, const std::string& client_id) const;
  size_t RequestCount() const { return server_.Requests().size(); }

 private:
  LoopbackHttp::Reply Answer(const LoopbackHttp::Request& request);
  LoopbackHttp::Reply Redeem(platform::Fields form);

  std::map<std::string, platform::Fields> questions_;  // by the codes that answered them
  LoopbackHttp server_{[this](const LoopbackHttp::Request& request) { return Answer(request); }};
};

}  // namespace resonel

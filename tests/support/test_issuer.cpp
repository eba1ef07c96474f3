/*
 * Plays the issuer's side of the authorization code flow over loopback HTTP. An authorization
 * request is stored under a fresh code and sent straight back to the client with it; `/token`
 * checks the client's proof against the stored request and answers with a signed ID token. The
 * client finds the endpoints in the discovery document and the public key under `/keys`. Tests can
 * also sign claims of their own with `key`.
 */
#include "support/test_issuer.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <ctime>

#include "platform/crypto/crypto.h"
#include "platform/crypto/encoding.h"

namespace resonel {

using platform::Json;
using platform::ToBase64Url;

// Copies of a `SigningKey` share one OpenSSL key, which is freed with the last of them.
SigningKey::SigningKey(std::string id, unsigned bits)
    : id_(std::move(id)), key_(EVP_RSA_gen(bits), EVP_PKEY_free) {}

Json SigningKey::AsWebKey() const {
  const auto number = [this](const char* name) {
    // Starting from null makes OpenSSL allocate the number, so it is freed below.
    BIGNUM* value = nullptr;
    EVP_PKEY_get_bn_param(key_.get(), name, &value);
    // Big-endian without leading zeros, as a web key wants it: the exponent 65537 is 01 00 01, or
    // "AQAB".
    std::string bytes(BN_num_bytes(value), '\0');
    BN_bn2bin(value, reinterpret_cast<unsigned char*>(bytes.data()));
    BN_free(value);
    return ToBase64Url(bytes);
  };
  return Json::Object{{"kty", "RSA"},
                      {"kid", id_},
                      {"n", number(OSSL_PKEY_PARAM_RSA_N)},
                      {"e", number(OSSL_PKEY_PARAM_RSA_E)}};
}

std::string SigningKey::Sign(const Json& claims, Json header) const {
  if (header.IsNull()) header = Json::Object{{"alg", "RS256"}, {"kid", id_}};
  const std::string text = ToBase64Url(header.Dump()) + '.' + ToBase64Url(claims.Dump());
  std::string signature(EVP_PKEY_get_size(key_.get()), '\0');
  // An RSA signature is as long as the modulus, 256 bytes for 2048 bits, so the buffer needs no
  // trimming afterwards.
  size_t size = signature.size();
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key_.get());
  EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                 reinterpret_cast<const unsigned char*>(text.data()), text.size());
  return text + '.' + ToBase64Url(signature);
}

Json TestIssuer::Claims(const std::string& email, const std::string& client_id) const {
  return Json::Object{{"iss", url()},   {"aud", client_id}, {"sub", "subject of " + email},
                      {"email", email}, {"name", "Ada"},    {"exp", std::time(nullptr) + 3600}};
}

LoopbackHttp::Reply TestIssuer::Answer(const LoopbackHttp::Request& request) {
  if (request.target == "/.well-known/openid-configuration") {
    return {.body = Json(Json::Object{{"issuer", url()},
                                      {"authorization_endpoint", url() + "/authorize"},
                                      {"token_endpoint", url() + "/token"},
                                      {"jwks_uri", url() + "/keys"}})
                        .Dump()};
  }
  // Built anew for each request, so a key that a test has swapped in is published from then on.
  if (request.target == "/keys")
    return {.body = Json(Json::Object{{"keys", Json::Array{key.AsWebKey()}}}).Dump()};
  if (request.target == "/token") return Redeem(platform::DecodeFields(request.body));

  // Any other target is taken for an authorization request.
  const std::string code = platform::ToBase64(platform::RandomBytes(16));
  platform::Fields& question = questions_[code] = platform::QueryOf(request.target);
  const std::string back =
      platform::WithQuery(question["redirect_uri"], {{"code", code}, {"state", question["state"]}});
  return {.status = 302, .headers = {{"Location", back}}};
}

LoopbackHttp::Reply TestIssuer::Redeem(platform::Fields form) {
  // Taking the request out makes a code good for one attempt, even a failed one. A used or unknown
  // code yields empty fields, which fail the check for S256.
  platform::Fields question = std::exchange(questions_[form["code"]], {});
  if (question["code_challenge_method"] != "S256" ||
      question["code_challenge"] != ToBase64Url(platform::Sha256(form["code_verifier"])) ||
      question["redirect_uri"] != form["redirect_uri"] || question["client_id"] != form["client_id"]) {
    return {400, R"({"error": "invalid_grant"})"};
  }
  Json claims = Claims(question["login_hint"], question["client_id"]);
  // The client's nonce ties the token to its request; `wrong_nonce` breaks that tie on purpose.
  claims.Set("nonce", wrong_nonce.value_or(question["nonce"]));
  return {.body = Json(Json::Object{{"id_token", key.Sign(claims)}}).Dump()};
}

}  // namespace resonel

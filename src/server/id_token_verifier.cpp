/*
 * Decides whether a sign-in credential proves who its bearer is, and turns it into an Identity.
 * Verify parses the token, fixes the algorithm, has KeyFor supply the issuer's key, checks the
 * signature and only then reads the claims; the first check that fails throws. Keys come from the
 * issuer by way of FetchKeys and are shared between threads in keys_, which mutex_ guards together
 * with the fetch times and the fetching_ flag. The OpenSSL helpers at the top keep no state.
 */
#include "server/id_token_verifier.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>

#include <algorithm>

#include "engine/base/log.h"
#include "platform/backend/protocol.h"
#include "platform/crypto/encoding.h"
#include "platform/http/fetch.h"
#include "platform/sign_in/open_id.h"

namespace resonel::backend {
namespace {

using platform::BackendError;
using platform::BackendErrorCode;
using platform::Json;
using platform::TextOf;
using namespace std::chrono_literals;

constexpr auto kKeyLifetime = 1h;
constexpr auto kLeastBetweenFetches = 10s;  // or made-up key ids would make us hammer the issuer
constexpr auto kFetchTimeout = 5s;
constexpr double kStartSkewSeconds = 60;  // a token is used the moment it is made, perhaps by a faster clock
constexpr int kLeastKeyBits = 2048;

// Returns only when the condition holds, so later lines may build on it: Verify dereferences the
// token right after requiring that it parsed.
void Require(bool condition, const char* message) {
  if (!condition) throw BackendError(BackendErrorCode::Unauthenticated, message);
}

template <typename T>
auto Owned(T* object, void (*release)(T*)) {
  return std::unique_ptr<T, void (*)(T*)>(object, release);
}

const unsigned char* BytesOf(const std::string& text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

// Null when it makes no sense.
EVP_PKEY* NewRsaKey(const Json& web_key) try {
  const auto number = [&](const char* name) {
    const std::string bytes = platform::FromBase64Url(TextOf(web_key, name));
    // The bytes are read with the highest first: an exponent of "AQAB" decodes to 01 00 01, which
    // is 65537.
    return Owned(BN_bin2bn(BytesOf(bytes), static_cast<int>(bytes.size()), nullptr), BN_free);
  };
  const auto modulus = number("n"), exponent = number("e");
  // The builder only refers to the numbers until the parameters are made from it, so modulus and
  // exponent must outlive that step.
  const auto builder = Owned(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
  OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get());
  OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get());
  const auto parameters = Owned(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);

  // Stays null when either step below fails, which the caller takes as a key that makes no sense.
  EVP_PKEY* key = nullptr;
  const auto context = Owned(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
  if (EVP_PKEY_fromdata_init(context.get()) == 1) {
    EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, parameters.get());
  }
  return key;
} catch (const std::invalid_argument&) {
  return nullptr;
}

bool SignatureHolds(const platform::IdToken& token, const Json& web_key) {
  const auto key = Owned(NewRsaKey(web_key), EVP_PKEY_free);
  const auto context = Owned(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  // The order matters: the null check guards the size check, and a key under 2048 bits is refused
  // before it verifies anything.
  return key && EVP_PKEY_get_bits(key.get()) >= kLeastKeyBits &&
         EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
         EVP_DigestVerify(context.get(), BytesOf(token.signature), token.signature.size(),
                          BytesOf(token.signed_text), token.signed_text.size()) == 1;
}

}  // namespace

Identity IdTokenVerifier::Verify(const platform::Credential& credential) {
  Require(credential.provider == platform::Credential::kGoogle && !client_id_.empty(),
          "This backend does not take that provider's credentials.");
  const std::optional<platform::IdToken> token = platform::IdToken::Parse(credential.id_token);
  Require(token.has_value(), "That is no ID token.");
  // The algorithm is fixed here, not chosen by the token. A "crit" header lists extensions that a
  // verifier must understand, and none are handled here, so its presence is enough to refuse.
  Require(token->header["alg"] == "RS256" && !token->header.Find("crit"),
          "The ID token is not signed with RS256.");
  Require(SignatureHolds(*token, KeyFor(token->header["kid"])), "The ID token's signature does not hold.");

  const Json& claims = token->claims;
  CheckClaims(claims);
  return {issuer_, TextOf(claims, "sub"), TextOf(claims, "email"), TextOf(claims, "name")};
}

void IdTokenVerifier::CheckClaims(const Json& claims) const {
  const double now = std::chrono::duration<double>(time_.Utc().time_since_epoch()).count();
  // Times are in seconds since the epoch, with fractions. The expiry is required and gets no
  // allowance, while the start is optional and gets 60 s: at 1000 a start of 1060 passes and 1061
  // does not.
  const Json &audience = claims["aud"], &expiry = claims["exp"], &start = claims["nbf"];
  Require(claims["iss"] == issuer_, "The ID token is of another issuer.");
  // The audience may be a plain string or a list, but a list must hold this client and nobody
  // else.
  Require(audience == client_id_ || audience == Json::Array{client_id_},
          "The ID token is for another client.");
  Require(expiry.IsNumber() && now < expiry.AsDouble(), "The ID token has expired.");
  Require(!start.IsNumber() || start.AsDouble() <= now + kStartSkewSeconds, "The ID token is not valid yet.");
  Require(!TextOf(claims, "sub").empty(), "The ID token names nobody.");
}

// One request at a time fetches the keys, outside the lock, and one that failed holds back the next for a
// while. Meanwhile the others go on with the keys there are: a silent issuer holds up only the one.
Json IdTokenVerifier::KeyFor(const Json& key_id) {
  std::unique_lock lock(mutex_);
  const bool stale = time_.Steady() - fetched_at_ > kKeyLifetime;
  const Json* key = Find(key_id);
  // The 10 s count from the end of the last fetch, whether it succeeded or not. An unknown key id
  // 9 s after it is judged by the keys at hand; at 10 s it causes a new fetch.
  const bool may_fetch = !fetching_ && (!tried_at_ || time_.Steady() - *tried_at_ >= kLeastBetweenFetches);
  if ((!key || stale) && may_fetch) {
    fetching_ = true;
    lock.unlock();
    std::optional<Json::Array> fetched = FetchKeys();
    lock.lock();
    fetching_ = false;
    tried_at_ = time_.Steady();
    if (fetched) {
      // Replacing the array invalidates pointers into it, so the key is looked up again below.
      keys_ = std::move(*fetched);
      fetched_at_ = *tried_at_;
    } else if (stale) {
      // A failed fetch leaves keys younger than an hour in use, but older ones are dropped.
      keys_.clear();
    }
    // Between a failed fetch and the next permitted one, the branch below refuses stale keys too.
    // While a fetch is under way they still serve the other callers.
    key = Find(key_id);
  } else if (stale && !fetching_) {
    keys_.clear();
    key = nullptr;
  }

  // While another thread is fetching, an unknown key id may be about to become known, so the
  // answer is "unavailable" and not "unauthenticated".
  if (keys_.empty() || (!key && fetching_)) {
    throw BackendError(BackendErrorCode::Unavailable, "The issuer's keys cannot be had.");
  }
  Require(key != nullptr, "The ID token is signed with an unknown key.");
  // Returned as a copy, since another thread may replace keys_ once the lock is released.
  return *key;
}

// Call with mutex_ held; the pointer is good only until keys_ changes. A null key id matches the
// first RSA key that is not marked for encryption.
const Json* IdTokenVerifier::Find(const Json& key_id) const {
  const auto found = std::ranges::find_if(keys_, [&](const Json& key) {
    return key["kty"] == "RSA" && key["use"] != "enc" && (key_id.IsNull() || key["kid"] == key_id);
  });
  return found == keys_.end() ? nullptr : &*found;
}

// Runs without the lock, so it must touch no member that mutex_ guards; issuer_ is constant. The
// discovery document comes first because it says where the keys are, and each of the two requests
// has its own 5 s.
std::optional<Json::Array> IdTokenVerifier::FetchKeys() const {
  using platform::IssuerEndpoints;
  try {
    platform::HttpRequest discovery = IssuerEndpoints::RequestFor(issuer_);
    discovery.timeout = kFetchTimeout;
    const auto endpoints = IssuerEndpoints::From(platform::Fetch(discovery), issuer_);
    return Json::Parse(platform::Fetch({.url = endpoints.keys, .timeout = kFetchTimeout}).body)["keys"]
        .AsArray();
  } catch (const std::runtime_error& error) {
    Log::Warning("Backend: cannot fetch the keys of [{}]: [{}]", issuer_, error.what());
    return std::nullopt;
  }
}

}  // namespace resonel::backend

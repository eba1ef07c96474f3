/*
 * Signs ID tokens with a local test issuer and checks which ones the verifier accepts and the
 * reason it gives for refusing the others. The verifier fetches the issuer's public keys over
 * loopback HTTP, keeps them, and fetches again when a token names a key it doesn't know, but not
 * too often. A manual clock drives both token expiry and that holding back. The last test uses an
 * issuer that stalls, to show that other callers aren't blocked by a fetch in progress.
 */
#include "server/id_token_verifier.h"

#include <gmock/gmock.h>

#include <future>

#include "platform/backend/backend_error.h"
#include "platform/crypto/encoding.h"
#include "platform/sign_in/local_sign_in.h"
#include "support/test_issuer.h"

namespace resonel::backend {
namespace {

using namespace std::chrono_literals;
using platform::Credential;
using platform::Json;
using platform::ToBase64Url;
using testing::HasSubstr;

class IdTokenVerifierTest : public testing::Test {
 protected:
  // "accepted", or why not.
  std::string Verdict(const std::string& token) {
    try {
      verifier.Verify(Credential::Google(token));
      return "accepted";
    } catch (const platform::BackendError& refusal) {
      return refusal.what();
    }
  }
  // Changes one claim in a copy of the good set, so a refusal can only come from that claim.
  Json With(const std::string& claim, const Json& value) const {
    Json claims = good;
    claims.Set(claim, value);
    return claims;
  }

  // The order of these members matters: the verifier and the claims are built from the issuer, and
  // the verifier from the clock.
  TestIssuer issuer;
  ManualTime time{SystemTime().Utc()};
  IdTokenVerifier verifier{issuer.url(), "app", time};
  const Json good = issuer.Claims("ada@example.org", "app");
};

TEST_F(IdTokenVerifierTest, NamesTheAccountByIssuerAndSubject) {
  const Identity identity = verifier.Verify(Credential::Google(issuer.key.Sign(good)));
  EXPECT_EQ(identity.issuer, issuer.url());
  EXPECT_EQ(identity.subject, "subject of ada@example.org");
  EXPECT_EQ(identity.email, "ada@example.org");
  // The audience may also be a list, as long as this client is its only entry; the next test has
  // one with a second entry refused.
  EXPECT_EQ(Verdict(issuer.key.Sign(With("aud", Json::Array{"app"}))), "accepted");
}

TEST_F(IdTokenVerifierTest, RefusesEverythingElse) {
  const SigningKey& key = issuer.key;
  const std::string genuine = key.Sign(good);
  // The header is cut without its dot and the signature keeps its leading one, so the forged
  // tokens below join as header, dot, claims, signature.
  const std::string header = genuine.substr(0, genuine.find('.')),
                    signature = genuine.substr(genuine.rfind('.'));
  const int64_t now = time.Utc().time_since_epoch() / 1s;

  // The first key carries the issuer's key ID but is a different key, so the lookup succeeds and
  // the signature fails; the second has an ID the issuer doesn't publish. A token without an
  // expiry counts as expired, and the algorithm named in the header is refused unless it is RS256.
  const std::pair<std::string, const char*> cases[] = {
      {SigningKey("first").Sign(good), "signature"},
      {SigningKey("own").Sign(good), "unknown key"},
      {header + '.' + ToBase64Url(With("sub", "grace").Dump()) + signature, "signature"},
      {header + '.' + ToBase64Url(good.Dump()) + '.', "signature"},
      {ToBase64Url(R"({"alg":"none"})") + '.' + ToBase64Url(good.Dump()) + '.', "RS256"},
      {key.Sign(good, Json::Object{{"alg", "HS256"}, {"kid", "first"}}), "RS256"},
      {key.Sign(With("exp", now - 1)), "expired"},
      {key.Sign(With("exp", nullptr)), "expired"},
      {key.Sign(With("nbf", now + 600)), "not valid yet"},
      {key.Sign(With("aud", "another app")), "another client"},
      {key.Sign(With("aud", Json::Array{"app", "another app"})), "another client"},
      {key.Sign(With("iss", "https://elsewhere.example")), "another issuer"},
      {key.Sign(With("sub", "")), "nobody"},
      {platform::LocalUser("ada@example.org").id_token, "no ID token"},
      {"a.b.c", "no ID token"},
  };
  for (const auto& [token, reason] : cases) EXPECT_THAT(Verdict(token), HasSubstr(reason)) << token;

  IdTokenVerifier without_client(issuer.url(), "", time);
  EXPECT_THROW(without_client.Verify(Credential::Google(key.Sign(With("aud", "")))), platform::BackendError);
}

TEST_F(IdTokenVerifierTest, FollowsAChangeOfKeysWithoutHammeringTheIssuer) {
  const std::string old_token = issuer.key.Sign(good);
  EXPECT_EQ(Verdict(old_token), "accepted");
  const size_t requests = issuer.RequestCount();

  issuer.key = SigningKey("second");
  // The keys were fetched a moment ago, so the new ID is refused without asking the issuer again.
  // Ten seconds later a fetch is allowed, and it replaces the old keys, so the old token's key is
  // then unknown.
  EXPECT_THAT(Verdict(issuer.key.Sign(good)), HasSubstr("unknown key"));
  EXPECT_EQ(issuer.RequestCount(), requests);
  time.Advance(10s);
  EXPECT_EQ(Verdict(issuer.key.Sign(good)), "accepted");
  EXPECT_THAT(Verdict(old_token), HasSubstr("unknown key"));

  // RS256 calls for keys of at least 2048 bits. The reason given is the signature, not an unknown
  // key, so the short key was found and still not accepted.
  issuer.key = SigningKey("weak", 1024);
  time.Advance(10s);
  EXPECT_THAT(Verdict(issuer.key.Sign(good)), HasSubstr("signature"));
}

TEST_F(IdTokenVerifierTest, AnIssuerThatIsSlowToAnswerHoldsUpOnlyTheCallThatAsked) {
  std::promise<void> asked, released;
  // Reports that the request has arrived, then keeps it open until released. The promise can be
  // fulfilled only once, so the handler is made for a single request.
  LoopbackHttp slow_issuer([&, release = released.get_future().share()](const LoopbackHttp::Request&) {
    asked.set_value();
    release.wait();
    return LoopbackHttp::Reply{.status = 503};
  });
  IdTokenVerifier slow(slow_issuer.url(), "app", time);
  const auto verdict = [&](const std::string& key_id) {
    try {
      slow.Verify(Credential::Google(SigningKey(key_id).Sign(good)));
      return std::string("accepted");
    } catch (const platform::BackendError& refusal) {
      return std::string(refusal.what());
    }
  };
  std::future<std::string> first = std::async(std::launch::async, verdict, "first");
  asked.get_future().wait();
  // Runs while the first call is still stuck in its fetch. It has to return by itself, since the
  // release comes only after it; a verifier that waited here would hang the test.
  EXPECT_THAT(verdict("second"), HasSubstr("cannot be had"));
  released.set_value();
  EXPECT_THAT(first.get(), HasSubstr("cannot be had"));
  // The clock hasn't moved since the failed fetch, so this call is refused without a second
  // request.
  EXPECT_THAT(verdict("third"), HasSubstr("cannot be had"));
  EXPECT_EQ(slow_issuer.Requests().size(), 1) << "a failure holds back the next fetch";
}

}  // namespace
}  // namespace resonel::backend

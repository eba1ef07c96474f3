#pragma once

#include <mutex>
#include <optional>

#include "backend/store.h"
#include "engine/scene/time.h"
#include "platform/json/json.h"

namespace resonel::backend {

// Checks OpenID Connect ID tokens of one issuer, made out to one client and signed with RS256. Any thread may
// call it; a call may wait for the issuer's keys, but never for another call that does.
class IdTokenVerifier {
 public:
  // Without a client id it accepts nothing.
  IdTokenVerifier(std::string issuer, std::string client_id, const TimeSource& time)
      : issuer_(std::move(issuer)), client_id_(std::move(client_id)), time_(time) {}

  // Throws a BackendError.
  Identity Verify(const platform::Credential& credential);

 private:
  void CheckClaims(const platform::Json& claims) const;
  // The issuer's key of this id, as a JSON Web Key.
  platform::Json KeyFor(const platform::Json& key_id);
  const platform::Json* Find(const platform::Json& key_id) const;
  // Null when they cannot be had.
  std::optional<platform::Json::Array> FetchKeys() const;

  const std::string issuer_;
  const std::string client_id_;
  const TimeSource& time_;

  std::mutex mutex_;
  platform::Json::Array keys_;
  std::chrono::nanoseconds fetched_at_{};
  std::optional<std::chrono::nanoseconds> tried_at_;
  bool fetching_ = false;
};

}  // namespace resonel::backend

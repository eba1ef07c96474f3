#pragma once

#include <cstddef>

#include "platform/backend/auth.h"
#include "platform/backend/backend_error.h"
#include "platform/json/json.h"

// What the client and the service have to agree on; docs/protocol.md has the whole story.

namespace resonel::platform {

// The largest honest message is a whole record: a lifetime of daily sessions takes about two megabytes.
inline constexpr size_t kLargestRequest = 4 << 20;

// The service remembers this many writes of a sign-in, so a client has no more requests than that under way.
inline constexpr int kReceiptSlots = 32;

Json ToJson(const User& user);
Json ToJson(const Credential& credential);
Json ToJson(const BackendError& error);

// These throw JsonError.
User UserFrom(const Json& json);
Credential CredentialFrom(const Json& json);
BackendError ErrorFrom(const Json& json);

// The member's text; empty when it is missing or no text.
std::string TextOf(const Json& object, std::string_view key);

}  // namespace resonel::platform

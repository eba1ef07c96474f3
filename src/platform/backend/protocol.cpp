/*
 * Converts users, credentials and errors to JSON and back, under member names that both directions
 * must share. Members read with AsString, AsBool or AsInt are required, and those read with TextOf
 * may be missing.
 */
#include "platform/backend/protocol.h"

namespace resonel::platform {

Json ToJson(const User& user) {
  return Json::Object{{"id", user.id},
                      {"anonymous", user.anonymous},
                      {"email", user.email},
                      {"name", user.display_name},
                      {"created", user.created_ms},
                      {"signed_in", user.last_sign_in_ms}};
}

Json ToJson(const Credential& credential) {
  return Json::Object{{"provider", credential.provider},
                      {"id_token", credential.id_token},
                      {"raw_nonce", credential.raw_nonce},
                      {"authorization_code", credential.authorization_code}};
}

Json ToJson(const BackendError& error) {
  // The code travels as its number, so renumbering BackendErrorCode would change what the other
  // side reads.
  return Json::Object{{"code", static_cast<int>(error.code)}, {"message", error.what()}};
}

// The values fill User by position, so their order here must follow the order of its members.
User UserFrom(const Json& json) {
  return {json["id"].AsString(), json["anonymous"].AsBool(), TextOf(json, "email"),
          TextOf(json, "name"),  json["created"].AsInt(),    json["signed_in"].AsInt()};
}

Credential CredentialFrom(const Json& json) {
  return {json["provider"].AsString(), json["id_token"].AsString(), TextOf(json, "raw_nonce"),
          TextOf(json, "authorization_code")};
}

BackendError ErrorFrom(const Json& json) {
  return {static_cast<BackendErrorCode>(json["code"].AsInt()), TextOf(json, "message")};
}

// Text of the wrong type is treated like a missing member: a number under "name" gives an empty
// name instead of an exception.
std::string TextOf(const Json& object, std::string_view key) {
  const Json& member = object[key];
  return member.IsString() ? member.AsString() : std::string();
}

}  // namespace resonel::platform

/*
 * Decides who may sign in, read and write, and passes what is allowed on to the store. A sign-in
 * makes a random token, of which the store gets only the hash; Authenticate later turns the token
 * back into a user id, which CheckOwner and Write rely on. Changes come back from the store
 * through its Watch callback, which wakes the watchers of the changed paths. The operator's
 * functions publish directly, without an owner check.
 */
#include "backend/backend_service.h"

#include <fmt/format.h>

#include <algorithm>

#include "backend/seed_content.h"
#include "backend/tree.h"
#include "platform/backend/backend_error.h"
#include "platform/backend/path.h"
#include "platform/crypto/crypto.h"
#include "platform/crypto/encoding.h"

namespace resonel::backend {
namespace {

using platform::BackendError;
using platform::BackendErrorCode;
using platform::Json;

// These sizes are in raw bytes. NewSecret returns hex, so a token has 64 characters, an id 28 and
// a push token 40.
constexpr size_t kTokenBytes = 32;
constexpr size_t kIdBytes = 14;
constexpr size_t kPushTokenBytes = 20;

// The tree's top-level nodes beside "users".
constexpr const char* kQuotes = "aphorism";
constexpr const char* kMessages = "messages";
constexpr const char* kConfiguration = "config";
constexpr const char* kInboxes = "push";
constexpr const char* kSeeded = "seeded";

// Returning means that the node is accepted; anything else throws. An empty array or object
// passes, and a name beyond these three, "seeded" included, is refused.
void CheckContent(const std::string& name, const Json& node) {
  const auto is_text = [](const Json& value) { return value.IsString(); };
  if (name == kMessages) {
    if (node.IsArray() && std::ranges::all_of(node.AsArray(), is_text)) return;
    throw BackendError(BackendErrorCode::Invalid, fmt::format("\"{}\" must be an array of texts.", name));
  }
  if (name == kQuotes || name == kConfiguration) {
    if (node.IsObject() && std::ranges::all_of(node.AsObject(), is_text, &Json::Object::value_type::second)) {
      return;
    }
    throw BackendError(BackendErrorCode::Invalid, fmt::format("\"{}\" must be an object of texts.", name));
  }
  throw BackendError(BackendErrorCode::Invalid, fmt::format("There is no content named \"{}\".", name));
}

BackendError UnknownToken() { return {BackendErrorCode::Unauthenticated, "The sign-in is not known."}; }

}  // namespace

// The same token gives the same 64 hex characters each time, which is what lets a store look a
// sign-in up by it.
std::string HashOfToken(std::string_view token) { return platform::ToHex(platform::Sha256(token)); }

// The limits are read from the surroundings_ member because the parameter has been moved from by
// then, so surroundings_ must stay declared before heard_.
BackendService::BackendService(std::shared_ptr<Store> store, Surroundings surroundings)
    : store_(std::move(store)),
      surroundings_(std::move(surroundings)),
      heard_(surroundings_.limits.heard_per_second, 2 * surroundings_.limits.heard_per_second) {
  // The mark is published in the same change as the content. A later start finds it and leaves
  // alone whatever the operator has replaced since.
  if (Read(kSeeded).IsNull()) {
    const Json seed = Json::Object{{kQuotes, SeedQuotes()}, {kMessages, SeedMessages()}, {kSeeded, true}};
    store_->Publish(ChangeOf(seed), NowMs());
  }
  store_->Watch([this](const std::vector<std::string>& paths) {
    for (const std::string& path : paths) watchers_.Wake(path);
  });
}

// The callback set in the constructor captures this, and the shared store may outlive the service.
BackendService::~BackendService() { store_->Watch({}); }

// The random subject makes each call a new identity, so signing in anonymously again does not lead
// back to the earlier account.
BackendService::SignIn BackendService::SignInAnonymously() {
  return Admit({.issuer = Identity::kAnonymous, .subject = NewSecret(kIdBytes)});
}

BackendService::SignIn BackendService::SignInWith(const platform::Credential& credential,
                                                  const std::string& anonymous_token) {
  // A refused credential throws here, before anything is stored. The merge comes second because it
  // needs the hash of the new token.
  SignIn admitted = Admit(surroundings_.verify(credential));
  if (!anonymous_token.empty()) store_->MergeInto(HashOfToken(anonymous_token), HashOfToken(admitted.token));
  return admitted;
}

// Three refusals are kept apart: no token is Denied, an unknown one Unauthenticated, and one whose
// account has been deleted DataDeleted.
std::string BackendService::Authenticate(const std::string& token) {
  if (token.empty()) throw BackendError(BackendErrorCode::Denied, "Nobody is signed in.");
  const std::string hash = HashOfToken(token);
  const std::optional<std::string> user_id = store_->UserOf(hash);
  if (!user_id) throw RefusalOf(hash);
  return *user_id;
}

void BackendService::DeleteAccount(const std::string& user_id) { store_->DeleteAccount(user_id); }

void BackendService::DeleteData(const std::string& user_id) { store_->DeleteData(user_id); }

bool BackendService::IsShared(std::string_view path) {
  return platform::IsWithin(path, kQuotes) || platform::IsWithin(path, kMessages);
}

void BackendService::CheckOwner(const std::string& user_id, std::string_view path) {
  if (!platform::IsWithin(path, platform::UserPath(user_id))) {
    throw BackendError(BackendErrorCode::Denied, "Permission denied.");
  }
}

void BackendService::Write(const std::string& user_id, const Receipt& receipt, const Json& changes) {
  const TreeChange change = ChangeOf(changes, surroundings_.limits);
  // Announced without a path, it would wake every listener of every instance.
  if (change.replaced.empty()) throw BackendError(BackendErrorCode::Invalid, "The write changes nothing.");
  // Every path is checked before the store is touched, so a single foreign path refuses the whole
  // write.
  for (const std::string& path : change.replaced) CheckOwner(user_id, path);
  // A false from the store is answered as a refused sign-in, which also covers a token that was
  // retired after the caller looked up the user id.
  if (!store_->Write(receipt, change, NowMs(), surroundings_.limits.largest_node)) {
    throw RefusalOf(receipt.token_hash);
  }
}

Json BackendService::Configuration() { return Read(kConfiguration); }

std::string BackendService::NewPushToken() { return NewSecret(kPushTokenBytes); }

std::string BackendService::InboxOf(const std::string& push_token) {
  // Exactly 40 lowercase hex digits pass. As no slash can be among them, a token cannot name a
  // node deeper in the tree.
  if (push_token.size() != 2 * kPushTokenBytes ||
      push_token.find_first_not_of("0123456789abcdef") != std::string::npos) {
    throw BackendError(BackendErrorCode::Invalid, "That is no push token.");
  }
  return platform::JoinPath(kInboxes, push_token);
}

Json::Array BackendService::TakePushMessages(const std::string& push_token) {
  const std::string inbox = InboxOf(push_token);
  const Json waiting = Read(inbox);
  if (!waiting.IsObject()) return {};

  Json::Array messages;
  Json removals;
  for (const auto& [key, message] : waiting.AsObject()) {
    messages.push_back(message);
    // Removes just the messages that were read, not the whole inbox, so one that arrives in
    // between keeps waiting.
    removals.Set(platform::JoinPath(inbox, key), nullptr);
  }
  store_->Publish(ChangeOf(removals), NowMs());
  return messages;
}

bool BackendService::Healthy() {
  try {
    // The value does not matter, only whether reading it throws.
    Read(kSeeded);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

Json BackendService::Read(const std::string& path) { return ReadValue(*store_, path); }

// Calls ChangeOf without the limits that a device's write is held to.
void BackendService::Publish(const std::string& path, Json value) {
  store_->Publish(ChangeOf(Json::Object{{path, std::move(value)}}), NowMs());
}

void BackendService::LoadContent(const Json& content) {
  if (!content.IsObject()) throw BackendError(BackendErrorCode::Invalid, "The content must be an object.");
  for (const auto& [name, node] : content.AsObject()) CheckContent(name, node);
  store_->Publish(ChangeOf(content), NowMs());
}

void BackendService::SendPush(const std::string& push_token, Json message) {
  // Twelve padded hex digits make the text order of the keys the order in time: 1000 ms becomes
  // "0000000003e8". The random part keeps two messages of the same millisecond apart.
  const std::string key = fmt::format("{:012x}-{}", NowMs(), NewSecret(kIdBytes));
  Publish(platform::JoinPath(InboxOf(push_token), key), std::move(message));
}

BackendService::SignIn BackendService::Admit(const Identity& identity) {
  std::string token = NewSecret(kTokenBytes);
  // Braces evaluate from left to right, so the hash is taken before the token is moved out.
  // Swapping the two members would break this.
  return {store_->SignIn(identity, NewSecret(kIdBytes), HashOfToken(token), NowMs()), std::move(token)};
}

// A device must not take a deletion elsewhere for a sign-in that is merely unknown here.
BackendError BackendService::RefusalOf(const std::string& token_hash) {
  if (!store_->Retired(token_hash)) return UnknownToken();
  return {BackendErrorCode::DataDeleted, "The account's data has been deleted."};
}

// A supplied source must give at least as many bytes as are asked for, since substr would quietly
// return a shorter secret.
std::string BackendService::NewSecret(size_t bytes) {
  return platform::ToHex(surroundings_.secret ? surroundings_.secret().substr(0, bytes)
                                              : platform::RandomBytes(bytes));
}

int64_t BackendService::NowMs() const {
  return std::chrono::floor<std::chrono::milliseconds>(surroundings_.now().time_since_epoch()).count();
}

}  // namespace resonel::backend

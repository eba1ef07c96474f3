#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backend/bounds.h"
#include "backend/pacer.h"
#include "backend/store.h"
#include "backend/watchers.h"
#include "engine/scene/time.h"
#include "platform/backend/backend_error.h"
#include "platform/json/json.h"

namespace resonel::backend {

// Accounts, the tree, the remote configuration and push messages, with the rules of who may do what. It keeps
// nothing outside its store, and any thread may call it. A refusal is a BackendError; any other exception
// means that the store has failed.
class BackendService {
 public:
  using Json = platform::Json;

  struct Surroundings {
    std::function<UtcTime()> now;
    // Says whose credential it is, or throws a BackendError.
    std::function<Identity(const platform::Credential&)> verify;
    // 32 bytes that nobody can guess. Empty for the system's random source.
    std::function<std::string()> secret;
    Limits limits;
  };

  struct SignIn {
    platform::User user;
    std::string token;
  };

  // Gives a store that has never had content the built-in one.
  BackendService(std::shared_ptr<Store> store, Surroundings surroundings);
  ~BackendService();

  // ---- For devices, by way of a Connection

  SignIn SignInAnonymously();
  // With the token of an anonymous account whose record the device merges into this one.
  SignIn SignInWith(const platform::Credential& credential, const std::string& anonymous_token = "");
  // The id of the user the token stands for.
  std::string Authenticate(const std::string& token);
  void DeleteAccount(const std::string& user_id);
  // Of the user and of the anonymous accounts merged into theirs. Every sign-in of the account is refused
  // from then on, with DataDeleted.
  void DeleteData(const std::string& user_id);
  // Whether anybody may read the node, without a sign-in.
  static bool IsShared(std::string_view path);
  // Throws unless the node belongs to this user.
  static void CheckOwner(const std::string& user_id, std::string_view path);
  void Write(const std::string& user_id, const Receipt& receipt, const Json& changes);
  bool HasReceipt(const Receipt& receipt) { return store_->HasReceipt(receipt); }
  Json Configuration();
  std::string NewPushToken();
  static std::string InboxOf(const std::string& push_token);
  // The messages that wait for this device, oldest first. They are handed out once.
  Json::Array TakePushMessages(const std::string& push_token);
  Watchers& watchers() { return watchers_; }
  const Limits& limits() const { return surroundings_.limits; }
  // The service's clock, in Unix milliseconds.
  int64_t NowMs() const;
  // For the values that each account's listeners are sent.
  Pacer& heard() { return heard_; }

  // ---- For the operator, to whom no rule applies

  // Whether the store answers.
  bool Healthy();
  Json Read(const std::string& path);
  void Publish(const std::string& path, Json value);
  // Replaces those of "aphorism", "messages" and "config" that `content` has: all of them, or none when one
  // has the wrong shape.
  void LoadContent(const Json& content);
  // It waits until the device is connected.
  void SendPush(const std::string& push_token, Json message);

 private:
  SignIn Admit(const Identity& identity);
  platform::BackendError RefusalOf(const std::string& token_hash);
  std::string NewSecret(size_t bytes);

  std::shared_ptr<Store> store_;
  Surroundings surroundings_;
  Watchers watchers_;
  Pacer heard_;
};

// What a store knows a sign-in token by.
std::string HashOfToken(std::string_view token);

}  // namespace resonel::backend

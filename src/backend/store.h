#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/auth.h"
#include "platform/backend/backend_error.h"

namespace resonel::backend {

// Who someone is, by the word of `issuer`.
struct Identity {
  static constexpr const char* kAnonymous = "anonymous";
  // Of an account that is gone, but whose sign-ins retired by a deletion of its data are still told so.
  static constexpr const char* kGone = "gone";

  platform::User AsUser(std::string id, int64_t created_ms, int64_t last_sign_in_ms) const {
    return {std::move(id), issuer == kAnonymous, email, name, created_ms, last_sign_in_ms};
  }

  std::string issuer;
  std::string subject;
  std::string email;
  std::string name;
};

// The tree is kept as one row for each text, number and truth value, so a write costs what it touches,
// however large the node around it is.
struct Leaf {
  bool operator==(const Leaf&) const = default;

  std::string path;
  std::string json;  // in a write, empty for the server's time
};

struct TreeChange {
  // Everything at and below these goes.
  std::vector<std::string> replaced;
  // Leaves at exactly these go, because the new ones hang below them.
  std::vector<std::string> branches;
  std::vector<Leaf> leaves;
};

// What a node that has grown past its bound is told.
platform::BackendError NodeTooLarge(size_t largest_node);

// Marks a write as done, so that a device that missed the answer can send it again. Each sign-in has a few
// slots, and a slot remembers its last write.
struct Receipt {
  std::string token_hash;
  int slot = 0;
  std::string write_id;
};

// Where the service keeps everything. Any thread may call it; each operation is atomic, and durable when it
// returns. All throw when the store cannot be used.
class Store {
 public:
  using ChangeListener = std::function<void(const std::vector<std::string>& paths)>;

  virtual ~Store() = default;

  // Finds the identity's account or makes it under `new_id`, and lets the token with this hash stand for it.
  virtual platform::User SignIn(const Identity& identity, const std::string& new_id,
                                const std::string& token_hash, int64_t now_ms) = 0;
  // The first time that a token stands for its account, the merge that its sign-in was made for counts.
  virtual std::optional<std::string> UserOf(const std::string& token_hash) = 0;
  // With its tokens and its node. Where a deletion of its data has retired sign-ins, they keep their answer,
  // and a sign-in with its identity makes a new account.
  virtual void DeleteAccount(const std::string& user_id) = 0;
  // When the first token is an anonymous account's other than the one that the second stands for, that
  // account's record is merged into the second's, and its node goes with that account's data: from the first
  // use of the second token on, since a device that never heard the answer to its sign-in stays anonymous.
  // Otherwise nothing happens.
  virtual void MergeInto(const std::string& anonymous_token_hash, const std::string& token_hash) = 0;
  // Takes the user's node, and the anonymous accounts merged into it with theirs. The account keeps only its
  // identity; the tokens that signed in to it are retired.
  virtual void DeleteData(const std::string& user_id) = 0;
  // Whether the token signed in to an account whose data has been deleted since.
  virtual bool Retired(const std::string& token_hash) = 0;

  // The leaves at and below `path`, in byte order. Stops after the one that takes them past `most_bytes`.
  virtual std::vector<Leaf> Read(const std::string& path, size_t most_bytes) = 0;
  // A user's write; nothing happens when its receipt is there already. The server's time is `now_ms`, or just
  // after that of the user's last write. False when the token stands for nobody. Throws a BackendError, and
  // changes nothing, when the write would make the user's node grow past `largest_node` bytes.
  virtual bool Write(const Receipt& receipt, const TreeChange& change, int64_t now_ms,
                     size_t largest_node) = 0;
  virtual bool HasReceipt(const Receipt& receipt) = 0;
  // The service's own write.
  virtual void Publish(const TreeChange& change, int64_t now_ms) = 0;

  // From now on the one listener hears, on any thread, the paths below which something may have changed. Once
  // it has been replaced it is not running, and not called again.
  virtual void Watch(ChangeListener listener) = 0;
};

}  // namespace resonel::backend

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/async/event.h"
#include "engine/async/task.h"
#include "engine/scene/time.h"
#include "platform/backend/backend_error.h"
#include "platform/json/json.h"

namespace resonel::platform {

// Written anywhere in a value, it is replaced by the server's time in Unix milliseconds. Each write of a user
// gets a later time than the one before.
Json ServerTimestamp();

// The value of a node at one moment.
struct Snapshot {
  bool Exists() const;
  // Empty for a node that does not exist.
  std::string RawJson() const;

  Json value;
  // False for a value from the cache, which always exists, and for an event that carries an error.
  bool from_server = false;
};

struct ValueEvent {
  Snapshot snapshot;
  // Says nothing about the node. It is the listener's last event.
  std::optional<BackendError> error;
};

class Database;

// How long a write waits for the server.
enum class WriteLife {
  kUntilAnswered,  // in the outbox, over lost connections and restarts
  // Over lost connections of this run alone; a later run never sends it. For a value that must not land
  // after a later one that another device wrote meanwhile.
  kThisRun,
};

// Names a node of the database. Cheap to copy; a default-constructed one names none and throws when used.
//
// A write is in the outbox, on disk, when its call returns. Writes are sent in order, as the user who made
// them, and before any later read is answered. Their tasks complete once the server has stored them, wait for
// as long as it cannot be reached, and fail with a BackendError when it refuses.
class Reference {
 public:
  Reference() = default;
  Reference(Database& database, std::string_view path);

  explicit operator bool() const { return static_cast<bool>(database_); }
  // Without slashes at its ends.
  const std::string& path() const { return path_; }
  std::string Key() const;

  // `path` may be several keys deep; slashes at its ends do not count.
  Reference Child(std::string_view path) const;
  // A child under a new key that sorts after the earlier ones. Nothing is written.
  Reference NewChild() const;

  Task<> Set(Json value) const;
  // Throws when the text is not JSON.
  Task<> SetRawJson(std::string_view text) const;
  // `changes` is an object from paths below this node to their new values; null removes. All of it happens or
  // none. No path may lie inside another.
  Task<> Update(const Json& changes, WriteLife life = WriteLife::kUntilAnswered) const;
  Task<> Remove() const;

  // The server's value. While it cannot be reached: the cached one, or else a failure.
  Task<Snapshot> Read() const;

  // The listener gets the cached value if there is one, then the server's, then every change, always in a
  // later frame. It ends with its owner. Adding the same method to a node again replaces it.
  template <typename Class>
  void Listen(std::type_identity_t<Class>& owner, void (Class::*method)(const ValueEvent&)) const {
    AddListener(owner, MethodKey(method),
                [&owner, method](const ValueEvent& event) { (owner.*method)(event); });
  }
  template <typename Class>
  void StopListening(std::type_identity_t<Class>& owner, void (Class::*method)(const ValueEvent&)) const {
    RemoveListener(owner, MethodKey(method));
  }

 private:
  void AddListener(const Trackable& owner, std::string name,
                   std::function<void(const ValueEvent&)> call) const;
  void RemoveListener(const Trackable& owner, std::string name) const;

  Ref<Database> database_;
  std::string path_;
};

// One JSON tree. A user reads and writes "users"/own id; "aphorism" and "messages" may be read by all.
//
// The tree holds no nulls and no empty objects or arrays: what is written so reads as missing. An array is
// kept as an object with the keys "0", "1" and so on, and reads as an array while none of them is missing.
class Database : public Trackable {
 public:
  virtual ~Database() = default;

  Reference At(std::string_view path) { return {*this, path}; }

  // Switches on the disk cache of the values that the server sends.
  virtual void EnablePersistence() = 0;
  // Switches it off and empties it, since its values would go stale unnoticed.
  virtual void DisablePersistence() = 0;
  // Empties the outbox, cancelling its tasks, and the cache; neither leaves a trace on the disk.
  virtual void Purge() = 0;
  // For the rest of the run nothing is read, and new writes are cancelled instead of kept.
  virtual void GoOffline() = 0;
  // The device's clock now, or the backend's where the device's runs ahead of it, as far as the backend's
  // answers in this run have told.
  virtual UtcTime BackendNow() const = 0;

 protected:
  friend class Reference;

  struct ListenerId {
    std::string path;
    Lifetime owner;
    std::string name;
    bool operator==(const ListenerId&) const = default;
  };

  virtual std::string NewKey() = 0;
  // From whole paths to their new values.
  virtual Task<> Write(Json changes, WriteLife life) = 0;
  virtual Task<Snapshot> Read(const std::string& path) = 0;
  virtual void AddListener(ListenerId id, std::function<void(const ValueEvent&)> call) = 0;
  virtual void RemoveListener(const ListenerId& id) = 0;
};

}  // namespace resonel::platform

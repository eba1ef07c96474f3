/*
 * Gives the client its Database: Reference calls arrive through the base class, and reads, writes
 * and listeners are served from here. A channel, the sign-in, the device's storage and a value
 * cache are the state that the methods share. Listeners are kept under growing numbers, so that an
 * answer or event can be matched to the listener by number instead of by its whole id.
 */
#pragma once

#include <map>

#include "platform/backend/client/value_cache.h"
#include "platform/backend/database.h"

namespace resonel::platform {

class AuthClient;
class Channel;

class DatabaseClient final : public Database {
 public:
  DatabaseClient(Channel& channel, AuthClient& auth, DeviceStorage& storage);

  void EnablePersistence() override { cache_.Enable(); }
  void DisablePersistence() override { cache_.Disable(); }
  void Purge() override;
  void GoOffline() override;
  UtcTime BackendNow() const override;

 private:
  struct Listener {
    ListenerId id;
    std::function<void(const ValueEvent&)> call;
    std::optional<Json> server_value;  // the last it was told
  };

  std::string NewKey() override;
  Task<> Write(Json changes, WriteLife life) override;
  Task<Snapshot> Read(const std::string& path) override;
  void AddListener(ListenerId id, std::function<void(const ValueEvent&)> call) override;
  void RemoveListener(const ListenerId& id) override;

  void Subscribe(int64_t number);
  void RemoveListenersIf(const std::function<bool(const ListenerId&)>& matches);
  void Tell(int64_t number, const ValueEvent& event);
  void OnServerValue(int64_t number, const Json& value);
  void OnEvent(const Json& event);
  void OnConnectionMade();
  void OnUserLeft(const std::string& user_id);

  // Held by reference and not owned, so all three must outlive this object.
  Channel& channel_;
  AuthClient& auth_;
  DeviceStorage& storage_;
  ValueCache cache_;
  std::map<int64_t, Listener> listeners_;
  int64_t last_listener_number_ = 0;
  int64_t last_key_ms_ = 0;
};

}  // namespace resonel::platform

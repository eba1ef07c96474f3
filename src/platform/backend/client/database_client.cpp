/*
 * Turns reads, writes and listeners into requests on the channel and keeps a cache of what the
 * server has said. The cache gives a new listener its first value and stands in for a read while
 * the backend is unavailable. Each listener has a number that goes out with its subscription and
 * comes back with its values, so a late message for a removed listener finds nothing. Every new
 * connection subscribes the listeners again.
 */
#include "platform/backend/client/database_client.h"

#include <fmt/format.h>

#include "engine/scene/time.h"
#include "platform/backend/client/auth_client.h"
#include "platform/backend/client/channel.h"
#include "platform/backend/client/device_storage.h"
#include "platform/backend/path.h"
#include "platform/backend/protocol.h"
#include "platform/crypto/crypto.h"
#include "platform/crypto/encoding.h"

namespace resonel::platform {
namespace {

constexpr size_t kKeyTailBytes = 6;

}  // namespace

DatabaseClient::DatabaseClient(Channel& channel, AuthClient& auth, DeviceStorage& storage)
    : channel_(channel), auth_(auth), storage_(storage), cache_(storage) {
  channel_.connection_made.Add(*this, &DatabaseClient::OnConnectionMade);
  channel_.event_received.Add(*this, &DatabaseClient::OnEvent);
  auth_.user_left.Add(*this, &DatabaseClient::OnUserLeft);
}

void DatabaseClient::Purge() {
  channel_.DropWrites();
  cache_.Clear();
  storage_.Scrub();
}

// The channel does not open again after this: later requests fail and later writes are cancelled.
void DatabaseClient::GoOffline() { channel_.Close(); }

UtcTime DatabaseClient::BackendNow() const { return channel_.backend_clock().At(Time::Utc()); }

// The time orders the keys. The tail keeps two devices apart, and one device whose clock was set back.
std::string DatabaseClient::NewKey() {
  const auto now = std::chrono::floor<std::chrono::milliseconds>(Time::Utc().time_since_epoch());
  // Keys rise within a run even when two fall in one millisecond or the clock goes back: after
  // 1000, a call at 1000 gives 1001, and one at 990 then gives 1002.
  last_key_ms_ = std::max(last_key_ms_ + 1, now.count());
  const std::string digest = Sha256(fmt::format("{} {}", auth_.token(), channel_.last_write_number()));
  // Leading zeros make the order of the texts that of the times, which plain hex of varying length
  // would not.
  return fmt::format("{:012x}-{}", last_key_ms_, ToHex(digest.substr(0, kKeyTailBytes)));
}

Task<> DatabaseClient::Write(Json changes, WriteLife life) {
  for (const auto& [path, value] : changes.AsObject()) {
    // The cache holds only values that came from the server, so a write forgets what it makes
    // stale instead of storing the new value.
    cache_.ForgetAbove(path);
    // A stamp that is rewritten stays the last word of the server; a whole node does not.
    if (value != ServerTimestamp()) cache_.ForgetWithin(path);
  }
  Json request = auth_.Request("write");
  request.Set("changes", std::move(changes));
  return channel_.Write(std::move(request), life == WriteLife::kUntilAnswered);
}

Task<Snapshot> DatabaseClient::Read(const std::string& path) {
  const TaskSource<Snapshot> read;
  Json request = auth_.Request("read");
  request.Set("path", path);
  channel_.Ask(std::move(request), [this, read, path, token = auth_.token()](const Channel::Answer& answer) {
    if (!answer.error) {
      // If the sign-in has changed since the request, the caller still gets the answer, but it
      // stays out of the cache.
      if (token == auth_.token()) cache_.Remember(path, answer.result);
      return read.Complete({answer.result, /*from_server=*/true});
    }
    // Only an outage falls back on the cache; a refusal reaches the caller even where a value is
    // cached.
    const Json* cached = answer.error->code == BackendErrorCode::Unavailable ? cache_.Find(path) : nullptr;
    cached ? read.Complete({*cached}) : read.Fail(std::make_exception_ptr(*answer.error));
  });
  return read.task();
}

void DatabaseClient::AddListener(ListenerId id, std::function<void(const ValueEvent&)> call) {
  // Adding the same id again replaces its listener, and those whose owner is gone are cleared out
  // on the way.
  RemoveListenersIf([&](const ListenerId& other) { return other == id || !other.owner.Alive(); });
  const int64_t number = ++last_listener_number_;
  if (const Json* cached = cache_.Find(id.path)) {
    // Carries the number and a copy of the value, since the listener or the cache entry may be
    // gone by then. Posted before Subscribe, it comes ahead of the server's answer.
    Later(*this, [this, number, value = *cached] { Tell(number, {.snapshot = {value}}); });
  }
  listeners_.emplace(number, Listener{std::move(id), std::move(call)});
  // Without a connection, OnConnectionMade subscribes it later.
  if (channel_.connected()) Subscribe(number);
}

void DatabaseClient::RemoveListener(const ListenerId& id) {
  RemoveListenersIf([&](const ListenerId& other) { return other == id; });
}

void DatabaseClient::Subscribe(int64_t number) {
  Json request = auth_.Request("listen");
  request.Set("path", listeners_.at(number).id.path);
  request.Set("listener", number);
  channel_.Ask(std::move(request), [this, number](const Channel::Answer& answer) {
    if (!answer.error) return OnServerValue(number, answer.result);
    // An outage is no error to a listener: the next connection renews it.
    if (answer.error->code != BackendErrorCode::Unavailable) Tell(number, {.error = answer.error});
  });
}

void DatabaseClient::RemoveListenersIf(const std::function<bool(const ListenerId&)>& matches) {
  std::erase_if(listeners_, [&](const auto& entry) {
    const auto& [number, listener] = entry;
    if (!matches(listener.id)) return false;
    // The service's memory of listeners ends with the connection, so without one there is nothing
    // to take back.
    if (channel_.connected()) channel_.Ask(Json::Object{{"op", "unlisten"}, {"listener", number}});
    return true;
  });
}

void DatabaseClient::Tell(int64_t number, const ValueEvent& event) {
  const auto found = listeners_.find(number);
  if (found == listeners_.end() || !found->second.id.owner.Alive()) return;
  const auto call = found->second.call;  // it may remove itself
  // An error ends the listener. It is erased before the call, so that one added by the call under
  // the same id stays.
  if (event.error) listeners_.erase(found);
  call(event);
}

void DatabaseClient::OnServerValue(int64_t number, const Json& value) {
  const auto found = listeners_.find(number);
  if (found == listeners_.end()) return;
  Listener& listener = found->second;
  // A renewed subscription brings the value again, and an unchanged one is not repeated. The
  // cached value does not count here, so a first server value equal to it is still told.
  if (listener.server_value && *listener.server_value == value) return;
  listener.server_value = value;
  cache_.Remember(listener.id.path, value);
  // This comes last because the call may remove the listener, and the reference above would then
  // dangle.
  Tell(number, {.snapshot = {value, /*from_server=*/true}});
}

void DatabaseClient::OnEvent(const Json& event) {
  const Json* number = event.Find("listener");
  if (!number) return;
  if (const Json* error = event.Find("error")) return Tell(number->AsInt(), {.error = ErrorFrom(*error)});
  OnServerValue(number->AsInt(), event["value"]);
}

void DatabaseClient::OnConnectionMade() {
  // Ask does not answer inside the call, so no callback changes the map during this loop.
  for (const auto& [number, listener] : listeners_) Subscribe(number);
}

void DatabaseClient::OnUserLeft(const std::string& user_id) {
  const std::string node = UserPath(user_id);
  // Listeners outside the user's node stay, whoever signs in next.
  RemoveListenersIf([&](const ListenerId& id) { return IsWithin(id.path, node); });
  cache_.ForgetWithin(node);
}

}  // namespace resonel::platform

/*
 * Sends JSON requests over a WebSocket and sorts what comes back into two queues: messages with an
 * "id" are answers, the others events. The socket's callbacks change the shared state through
 * `Change`, under the mutex, and the test's thread sleeps in `Await` until something it wants is
 * there. Use it from one thread, with one request at a time, as answers are taken in order of
 * arrival and not matched by id.
 */
#include "support/wire_device.h"

#include "platform/backend/path.h"
#include "platform/backend/protocol.h"
#include "platform/crypto/crypto.h"
#include "platform/crypto/encoding.h"

namespace resonel {

using platform::Json;

// The callbacks use the mutex, flags and queues, so `socket_` is declared last: it starts after
// them and is destroyed before them.
WireDevice::WireDevice(const std::string& url)
    : socket_(platform::Url::Parse(url).value(),
              {.opened = [this](uint64_t) { Change([&] { open_ = true; }); },
               .received =
                   [this](const std::string& text) {
                     Json message = Json::Parse(text);
                     const bool answer = message.Find("id") != nullptr;
                     if (!answer) {
                       ++events_heard;
                       if (!keep_events) return;
                     }
                     Change([&] { (answer ? answers_ : events_).push_back(std::move(message)); });
                   },
               .closed =
                   [this](const std::string& reason) {
                     Change([&] { end_ = reason; });
                     return std::nullopt;
                   }}) {
  Await([&] { return open_; });
  if (!open_) throw std::runtime_error("Cannot connect to " + url);
}

Json WireDevice::Ask(Json request) {
  request.Set("id", ++last_id_);
  request.Set("token", token);
  SendText(request.Dump());
  return Next(answers_);
}

void WireDevice::SignInAnonymously() {
  const Json result = Ask(Json::Object{{"op", "sign_in"}})["result"];
  token = result["token"].AsString();
  node = platform::UserPath(result["user"]["id"].AsString());
}

// Successive requests move through the receipt slots by their ids, and a fresh random `write_id`
// marks each call as a write of its own.
Json WireDevice::Write(Json changes) {
  return Ask(Json::Object{{"op", "write"},
                          {"changes", std::move(changes)},
                          {"slot", last_id_ % platform::kReceiptSlots},
                          {"write_id", platform::ToHex(platform::RandomBytes(8))}});
}

Json WireDevice::Read(const std::string& path) { return Ask(Json::Object{{"op", "read"}, {"path", path}}); }

Json WireDevice::Listen(const std::string& path, int listener) {
  return Ask(Json::Object{{"op", "listen"}, {"path", path}, {"listener", listener}});
}

Json WireDevice::NextEvent() { return Next(events_); }

bool WireDevice::AwaitEnd() {
  // The condition is never met, so this waits for the end of the connection or the time-out.
  const auto lock = Await([] { return false; });
  return end_.has_value();
}

// Returns on the condition, the end of the connection or after 60 seconds, so callers check again
// which it was. The lock goes back with it, to keep the state still while they look.
std::unique_lock<std::mutex> WireDevice::Await(const std::function<bool()>& condition) {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, std::chrono::seconds(60), [&] { return end_ || condition(); });
  return lock;
}

void WireDevice::Change(const std::function<void()>& change) {
  const std::lock_guard lock(mutex_);
  change();
  changed_.notify_all();
}

Json WireDevice::Next(std::deque<Json>& messages) {
  const auto lock = Await([&] { return !messages.empty(); });
  // Tests the queue and not `end_`, so messages that arrived before a hang-up are still handed
  // out.
  if (messages.empty()) throw std::runtime_error("No message from the backend: " + end_.value_or("time-out"));
  Json message = std::move(messages.front());
  messages.pop_front();
  return message;
}

}  // namespace resonel

#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

#include "platform/http/web_socket.h"
#include "platform/json/json.h"

namespace resonel {

// Speaks the protocol to a hosted backend by hand, over one connection, and waits for its answers. Every wait
// throws when the connection ends first.
class WireDevice {
 public:
  using Json = platform::Json;

  explicit WireDevice(const std::string& url);

  // Sent with every request that follows.
  std::string token;
  std::string node;  // the signed-in user's path
  // When false, events are counted and dropped rather than kept for NextEvent.
  std::atomic<bool> keep_events = true;
  std::atomic<int64_t> events_heard = 0;

  // The whole answer, with its "result" or its "error".
  Json Ask(Json request);
  void SignInAnonymously();
  Json Write(Json changes);
  Json Read(const std::string& path);
  Json Listen(const std::string& path, int listener = 1);
  // The next message that answers no request.
  Json NextEvent();

  void SendText(std::string text) { socket_.Send(1, std::move(text)); }
  // Sends the text as it is, and waits for the next answer.
  Json AskText(std::string text) {
    SendText(std::move(text));
    return Next(answers_);
  }
  // Whether the other side hangs up.
  bool AwaitEnd();

 private:
  std::unique_lock<std::mutex> Await(const std::function<bool()>& condition);
  void Change(const std::function<void()>& change);
  Json Next(std::deque<Json>& messages);

  int last_id_ = 0;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
  std::optional<std::string> end_;
  std::deque<Json> answers_, events_;
  platform::WebSocket socket_;
};

}  // namespace resonel

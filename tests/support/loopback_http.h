#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/http/loopback_listener.h"

namespace resonel {

// An HTTP server on 127.0.0.1, on a thread of its own, which answers one request at a time.
class LoopbackHttp {
 public:
  using Request = platform::LoopbackListener::Request;
  using Reply = platform::LoopbackListener::Reply;

  // `answer` runs on the server's thread. A reply with status 0 is never sent: the client is left waiting.
  explicit LoopbackHttp(std::function<Reply(const Request&)> answer)
      : listener_([this, answer = std::move(answer)](const Request& request) {
          const std::lock_guard lock(mutex_);
          requests_.push_back(request);
          return answer(request);
        }) {}

  // Such as "http://127.0.0.1:40123".
  std::string url() const { return listener_.url(); }
  std::vector<Request> Requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Request> requests_;
  platform::LoopbackListener listener_;
};

}  // namespace resonel

#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace resonel {

// The way from any thread onto the main thread. Hold it by shared_ptr (Engine::mailbox): it may outlive the
// engine, and what is posted then is dropped.
class Mailbox {
 public:
  // The action runs in the "finished tasks" step of a later frame.
  void Post(std::function<void()> action) {
    const std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
  }

  std::vector<std::function<void()>> TakeAll() {
    std::vector<std::function<void()>> taken;
    const std::lock_guard lock(mutex_);
    taken.swap(actions_);
    return taken;
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> actions_;
};

}  // namespace resonel

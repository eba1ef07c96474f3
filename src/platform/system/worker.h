#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace resonel::platform {

// Runs jobs one after the other on a thread of its own, so that no frame waits for them. What a job throws is
// logged. The destructor waits until all are done: declare a worker after the members that its jobs use.
class Worker {
 public:
  Worker();

  void Post(std::function<void()> job);
  // Until the jobs posted so far are done.
  void Wait();

 private:
  void Work(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::function<void()>> jobs_;
  std::jthread thread_;
};

}  // namespace resonel::platform

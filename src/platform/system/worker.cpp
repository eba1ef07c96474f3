/*
 * Passes jobs through a queue under mutex_ to a single thread, in the order of posting.
 */
#include "platform/system/worker.h"

#include <latch>
#include <memory>

#include "engine/base/log.h"

namespace resonel::platform {

Worker::Worker() : thread_([this](std::stop_token stop) { Work(stop); }) {}

void Worker::Post(std::function<void()> job) {
  const std::lock_guard lock(mutex_);
  jobs_.push_back(std::move(job));
  wake_.notify_one();
}

void Worker::Wait() {
  // Shared with the job, so that the latch outlives count_down even when Wait returns first.
  const auto reached = std::make_shared<std::latch>(1);
  Post([reached] { reached->count_down(); });
  reached->wait();
}

void Worker::Work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  // After a stop request this still returns true while jobs remain, so the queue empties before
  // the thread ends.
  while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
    const std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    // Lets other threads, and the job itself, post meanwhile.
    lock.unlock();
    LogFailure(job);
    lock.lock();
  }
}

}  // namespace resonel::platform

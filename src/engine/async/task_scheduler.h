#pragma once

#include <deque>
#include <functional>
#include <map>
#include <unordered_set>

#include "engine/async/task.h"

namespace resonel {

// The engine's side of tasks: it keeps the suspended ones and resumes them in the "finished tasks" step.
class TaskScheduler {
 public:
  // The running engine's, if there is one.
  static TaskScheduler* Find();

  void Queue(std::function<void()> continuation) { ready_.push_back(std::move(continuation)); }
  Task<> DelayUntil(double real_time);
  void Adopt(detail::TaskFrame& frame) { frames_.insert(&frame); }
  void Forget(detail::TaskFrame& frame) { frames_.erase(&frame); }

  void RunFinished(double real_time);
  // Frees every suspended task without resuming it.
  void Clear();

 private:
  std::deque<std::function<void()>> ready_;
  std::multimap<double, TaskSource<>> timers_;
  std::unordered_set<detail::TaskFrame*> frames_;
};

}  // namespace resonel

#include "engine/async/task_scheduler.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace resonel {

TaskScheduler* TaskScheduler::Find() {
  return Engine::CurrentRun() ? Engine::Current().Find<TaskScheduler>() : nullptr;
}

Task<> TaskScheduler::DelayUntil(double real_time) {
  return timers_.emplace(real_time, TaskSource<>())->second.task();
}

void TaskScheduler::RunFinished(double real_time) {
  while (!timers_.empty() && timers_.begin()->first <= real_time + Time::kTolerance) {
    timers_.extract(timers_.begin()).mapped().Complete();
  }
  // What a continuation finishes is continued here too, so a chain of awaits costs one frame, not one each.
  while (!ready_.empty()) {
    const std::function<void()> continuation = std::move(ready_.front());
    ready_.pop_front();
    LogFailure(continuation);
  }
}

void TaskScheduler::Clear() {
  while (!frames_.empty()) (*frames_.begin())->Destroy();
  timers_.clear();
  ready_.clear();
}

}  // namespace resonel

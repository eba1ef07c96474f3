/*
 * Turns what a routine awaits into wait data on its RoutineRun. Each await suspends, and the run's
 * Resume then either returns to wait or goes on.
 */
#include "engine/async/routine.h"

#include "engine/async/routine_scheduler.h"

namespace resonel {

std::suspend_always Routine::promise_type::await_transform(Seconds seconds) {
  run_->WaitForFrame(seconds.count);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  run_->WaitForFrame();
  return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
  run_->wait = detail::RoutineRun::Wait::EndOfFrame;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(const TaskEnd& task) {
  // Even a task that has already ended holds the routine until the next frame.
  run_->WaitForFrame();
  run_->task = task;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner) {
  // No wait is set, so Resume's loop goes straight on with the inner routine, now on top.
  run_->Push(std::move(inner));
  return {};
}

bool RoutineHandle::Running() const {
  const auto run = run_.lock();
  // A stopped run stays in the scheduler until its next sweep, so the pointer alone proves
  // nothing.
  return run && !run->stopped && run->owner.Alive();
}

void RoutineHandle::Stop() const {
  if (const auto run = run_.lock()) run->stopped = true;
}

}  // namespace resonel

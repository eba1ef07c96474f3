/*
 * Carries a task's outcome from its producer to those who wait. Finish records the first outcome
 * and queues the continuations with the scheduler. A waiting coroutine resumes through such a
 * continuation, or is destroyed there if its owner has gone, which cancels its own task in turn.
 */
#include "engine/async/task.h"

#include "engine/async/task_scheduler.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace resonel {
namespace detail {

TaskState::~TaskState() {
  if (error_ && !error_seen_) Log::Exception(error_);
}

std::exception_ptr TaskState::TakeError() {
  // Taking the error marks it as seen, which keeps the destructor from logging it.
  error_seen_ = error_ != nullptr;
  return error_;
}

void TaskState::ThrowUnlessCompleted() {
  if (status_ == TaskStatus::Running) throw std::logic_error("The task has no result yet.");
  if (status_ == TaskStatus::Cancelled) throw TaskCancelled();
  if (status_ == TaskStatus::Failed) std::rethrow_exception(TakeError());
}

void TaskState::Finish(TaskStatus status, std::exception_ptr error) {
  // The first outcome stands. ~TaskFrame relies on this: its Cancelled changes nothing for a task
  // that has completed or failed.
  if (status_ != TaskStatus::Running) return;
  status_ = status;
  error_ = std::move(error);
  TaskScheduler* scheduler = continuations_.empty() ? nullptr : TaskScheduler::Find();
  for (auto& continuation : std::exchange(continuations_, {})) {
    // Queued, not called, so no waiter runs inside Finish. With no scheduler the continuations are
    // dropped.
    if (scheduler) scheduler->Queue(std::move(continuation));
  }
}

void TaskState::FinishWith(std::exception_ptr error) {
  try {
    // Rethrowing is how the type is found out, so that an escaped TaskCancelled ends the task as
    // cancelled, not failed.
    std::rethrow_exception(error);
  } catch (const TaskCancelled&) {
    Finish(TaskStatus::Cancelled);
  } catch (...) {
    Finish(TaskStatus::Failed, std::move(error));
  }
}

void TaskState::WhenFinished(std::function<void()> continuation) {
  continuations_.push_back(std::move(continuation));
}

TaskFrame::TaskFrame(std::shared_ptr<TaskState> state, const Trackable* owner) : state_(std::move(state)) {
  // An empty owner_ means the task has no owner to outlive, unlike a lifetime that has ended.
  if (owner) owner_ = owner->lifetime();
}

TaskFrame::~TaskFrame() {
  state_->Finish(TaskStatus::Cancelled);
  // Only ResumeAfter sets self_, so a frame that never waited has nothing to be forgotten.
  if (TaskScheduler* scheduler = self_ ? TaskScheduler::Find() : nullptr) scheduler->Forget(*this);
}

void TaskFrame::ResumeAfter(TaskState& awaited, std::coroutine_handle<> self) {
  Service<TaskScheduler>().Adopt(*this);
  self_ = self;
  // The Ref lets the continuation notice that the frame was destroyed while it waited.
  awaited.WhenFinished([frame = Ref<TaskFrame>(*this)] {
    if (!frame) return;
    if (frame->owner_ && !frame->owner_->Alive()) return frame->Destroy();
    frame->self_.resume();
  });
}

}  // namespace detail

std::string AnyTask::ErrorMessage() const { return Describe(state_->TakeError()); }

Task<> Delay(std::chrono::duration<double> duration) {
  // Real time, so scaling the game's time does not stretch the delay.
  return Service<TaskScheduler>().DelayUntil(Time::Real() + duration.count());
}

}  // namespace resonel

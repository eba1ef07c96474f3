#pragma once

#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/base/ref.h"

namespace resonel {

enum class TaskStatus { Running, Completed, Failed, Cancelled };

// Thrown by awaiting a cancelled task. A task that lets it escape ends cancelled itself.
struct TaskCancelled : std::runtime_error {
  TaskCancelled() : std::runtime_error("The task was cancelled.") {}
};

namespace detail {

// The outcome of a task, shared by whoever produces it and whoever waits for it.
class TaskState {
 public:
  ~TaskState();  // logs a failure that nobody looked at

  TaskStatus status() const { return status_; }
  std::exception_ptr TakeError();
  void ThrowUnlessCompleted();
  void Finish(TaskStatus status, std::exception_ptr error = nullptr);
  void FinishWith(std::exception_ptr error);
  void WhenFinished(std::function<void()> continuation);

 private:
  TaskStatus status_ = TaskStatus::Running;
  std::exception_ptr error_;
  bool error_seen_ = false;
  std::vector<std::function<void()>> continuations_;
};

template <typename T>
struct TaskResult : TaskState {
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
  std::optional<Value> value;
};

// The part of a task's coroutine that does not depend on its result type.
class TaskFrame : public Trackable {
 public:
  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }
  void unhandled_exception() { state_->FinishWith(std::current_exception()); }

  void ResumeAfter(TaskState& awaited, std::coroutine_handle<> self);
  void Destroy() { self_.destroy(); }

 protected:
  TaskFrame(std::shared_ptr<TaskState> state, const Trackable* owner);
  ~TaskFrame();

  std::shared_ptr<TaskState> state_;

 private:
  std::optional<Lifetime> owner_;
  std::coroutine_handle<> self_;
};

template <typename T>
struct TaskReturn : TaskFrame {
  using TaskFrame::TaskFrame;
  void return_value(T value) {
    static_cast<TaskResult<T>&>(*state_).value.emplace(std::move(value));
    state_->Finish(TaskStatus::Completed);
  }
};

template <>
struct TaskReturn<void> : TaskFrame {
  using TaskFrame::TaskFrame;
  void return_void() { state_->Finish(TaskStatus::Completed); }
};

template <typename First = int, typename... Rest>
const Trackable* OwnerAmong(const First& first = {}, const Rest&...) {
  if constexpr (std::is_base_of_v<Trackable, First>) {
    return &first;
  } else {
    return nullptr;
  }
}

}  // namespace detail

// Waits for a task's end without throwing; see Task::Settled.
struct TaskEnd {
  std::shared_ptr<detail::TaskState> state;

  bool await_ready() const { return state->status() != TaskStatus::Running; }
  template <typename Promise>
  void await_suspend(std::coroutine_handle<Promise> self) const {
    self.promise().ResumeAfter(*state, self);
  }
  void await_resume() const {}
};

// A task with its result type forgotten.
class AnyTask {
 public:
  // False for a default-constructed task, which stands for none and must not be asked anything else.
  explicit operator bool() const { return state_ != nullptr; }

  TaskStatus status() const { return state_->status(); }
  bool Finished() const { return status() != TaskStatus::Running; }
  bool Completed() const { return status() == TaskStatus::Completed; }
  bool Failed() const { return status() == TaskStatus::Failed; }
  bool Cancelled() const { return status() == TaskStatus::Cancelled; }
  // Why it failed, or an empty text. Asking counts as handling the failure.
  std::string ErrorMessage() const;

  // `co_await task.Settled();` goes on however the task ends.
  TaskEnd Settled() const { return {state_}; }

 protected:
  std::shared_ptr<detail::TaskState> state_;
};

// Work that starts at once, runs on the main thread, and may be awaited or left running. Whoever waits for it
// continues in the frame's "finished tasks" step; awaiting a task that has ended does not wait at all.
//
// A coroutine that is a member of a Trackable (or takes one as its first argument) is cancelled instead of
// resumed once that object is gone. Take other arguments by value.
template <typename T = void>
class Task : public AnyTask {
 public:
  struct promise_type : detail::TaskReturn<T> {
    template <typename... Args>
    explicit promise_type(const Args&... args)
        : detail::TaskReturn<T>(std::make_shared<detail::TaskResult<T>>(), detail::OwnerAmong(args...)) {}
    Task get_return_object() { return Task(this->state_); }
  };

  Task() = default;

  // The value of a completed task; throws its exception, or TaskCancelled, otherwise.
  T Result() const {
    state_->ThrowUnlessCompleted();
    if constexpr (!std::is_void_v<T>) return *static_cast<detail::TaskResult<T>&>(*state_).value;
  }

  // Calls `continuation` after the task has ended, never inside this call, unless the owner is gone by then.
  // The returned task ends as the continuation does.
  Task<> Then(const Trackable& owner, std::function<void(const Task&)> continuation) const;

  auto operator co_await() const {
    struct Awaiter : TaskEnd {
      T await_resume() const { return Task(state).Result(); }
    };
    return Awaiter{{state_}};
  }

 private:
  template <typename>
  friend class TaskSource;
  explicit Task(std::shared_ptr<detail::TaskState> state) { state_ = std::move(state); }
};

// The producing end of a task that is not a coroutine. Copies share the task; its first outcome counts.
template <typename T = void>
class TaskSource {
 public:
  Task<T> task() const { return Task<T>(state_); }

  void Complete(typename detail::TaskResult<T>::Value value = {}) const {
    if (state_->status() != TaskStatus::Running) return;
    state_->value.emplace(std::move(value));
    state_->Finish(TaskStatus::Completed);
  }
  void Fail(std::exception_ptr error) const { state_->FinishWith(std::move(error)); }
  void Fail(const std::string& message) const { Fail(std::make_exception_ptr(std::runtime_error(message))); }
  void Cancel() const { state_->Finish(TaskStatus::Cancelled); }

 private:
  std::shared_ptr<detail::TaskResult<T>> state_ = std::make_shared<detail::TaskResult<T>>();
};

// Completes in the first later frame by which this much real time has passed.
Task<> Delay(std::chrono::duration<double> duration);

namespace detail {

template <typename T>
Task<> Continue(const Trackable&, Task<T> task, std::function<void(const Task<T>&)> continuation) {
  const TaskEnd end = task.Finished() ? Delay({}).Settled() : task.Settled();
  co_await end;
  continuation(task);
}

}  // namespace detail

template <typename T>
Task<> Task<T>::Then(const Trackable& owner, std::function<void(const Task&)> continuation) const {
  return detail::Continue(owner, *this, std::move(continuation));
}

}  // namespace resonel

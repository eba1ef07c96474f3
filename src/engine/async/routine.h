#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "engine/async/task.h"

namespace resonel {

// What a routine can wait for, besides another Routine and `task.Settled()`.
struct Seconds {  // of scaled time; the next frame at the earliest
  double count = 0;
};
struct NextFrame {};   // goes on after the next frame's frame steps
struct EndOfFrame {};  // goes on after the frame has been drawn

namespace detail {
struct RoutineRun;
}

// A coroutine stepped by frames. It does nothing until Component::Run starts it, and ends early when its
// component is destroyed or that component's object goes inactive. Take arguments by value.
class [[nodiscard]] Routine {
 public:
  class promise_type {
   public:
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::suspend_always await_transform(Seconds seconds);
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(EndOfFrame);
    std::suspend_always await_transform(const TaskEnd& task);
    std::suspend_always await_transform(Routine&& inner);

   private:
    friend struct detail::RoutineRun;
    detail::RoutineRun* run_ = nullptr;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend struct detail::RoutineRun;
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

// Names a started routine without keeping it alive. An empty handle is not running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineRun> run) : run_(std::move(run)) {}

  bool Running() const;
  // Harmless when the routine has ended. One that stops itself goes on to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<detail::RoutineRun> run_;
};

}  // namespace resonel

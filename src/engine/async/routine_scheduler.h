#pragma once

#include <memory>
#include <vector>

#include "engine/async/routine.h"

namespace resonel {
namespace detail {

// A started routine, with the routines it is waiting for stacked on top of it.
struct RoutineRun {
  enum class Wait { None, Frame, EndOfFrame };

  ~RoutineRun();

  void Push(Routine routine);
  void WaitForFrame(double seconds = 0);
  bool Due(Wait step) const;
  // Runs up to the next wait.
  void Resume();

  Lifetime owner;
  std::vector<Routine> stack;
  Wait wait = Wait::None;
  uint64_t first_frame = 0;
  double wake_time = 0;
  TaskEnd task;
  bool stopped = false;
};

}  // namespace detail

// The engine's side of routines: it keeps the started ones and resumes those that are due.
class RoutineScheduler {
 public:
  RoutineHandle Start(const Trackable& owner, Routine routine);
  void StopAllOf(const Trackable& owner);

  void RunFrame() { ResumeDue(detail::RoutineRun::Wait::Frame); }
  void RunEndOfFrame() { ResumeDue(detail::RoutineRun::Wait::EndOfFrame); }
  void Clear() { runs_.clear(); }

 private:
  void ResumeDue(detail::RoutineRun::Wait step);

  std::vector<std::shared_ptr<detail::RoutineRun>> runs_;
};

}  // namespace resonel

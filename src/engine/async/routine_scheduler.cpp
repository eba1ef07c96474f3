/*
 * Steps started routines through the frame. Each run holds a stack of routines, of which only the
 * top one is resumed, and a record of what it waits for. Start runs a routine up to its first
 * wait; after that ResumeDue picks out the due runs, and drops the ended ones when its pass is
 * over.
 */
#include "engine/async/routine_scheduler.h"

#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace resonel {
namespace detail {

RoutineRun::~RoutineRun() {
  // An inner routine may refer to the locals of the one that waits for it.
  while (!stack.empty()) stack.pop_back();
}

void RoutineRun::Push(Routine routine) {
  routine.frame_.promise().run_ = this;
  stack.push_back(std::move(routine));
}

void RoutineRun::WaitForFrame(double seconds) {
  wait = Wait::Frame;
  // Set in frame 10, this holds the routine until frame 11, even for zero seconds.
  first_frame = Time::Frame() + 1;
  wake_time = Time::Scaled() + seconds;
}

bool RoutineRun::Due(Wait step) const {
  if (stopped || wait != step || !owner.Alive()) return false;
  if (step == Wait::EndOfFrame) return true;
  return Time::Frame() >= first_frame && Time::Scaled() + Time::kTolerance >= wake_time &&
         (!task.state || task.await_ready());
}

void RoutineRun::Resume() {
  // Wait and task are cleared first, so what they hold afterwards comes from the awaits of this
  // pass.
  wait = Wait::None;
  task = {};
  try {
    while (wait == Wait::None && !stopped) {
      // The handle is copied because resuming may push an inner routine and so move the stack's
      // elements.
      const auto frame = stack.back().frame_;
      frame.resume();
      // A finished inner routine gives way to the one below it, which goes on in the same pass.
      // With none left, the run ends.
      if (frame.done()) stack.pop_back();
      if (stack.empty()) stopped = true;
    }
  } catch (...) {
    // An exception ends the whole stack; outer routines get no chance to catch it.
    stopped = true;
    Log::Exception(std::current_exception());
  }
}

}  // namespace detail

RoutineHandle RoutineScheduler::Start(const Trackable& owner, Routine routine) {
  const auto run = std::make_shared<detail::RoutineRun>();
  run->owner = owner.lifetime();
  run->Push(std::move(routine));
  // Added before it first runs, so that a StopAllOf called from within the routine finds it.
  runs_.push_back(run);
  run->Resume();
  return RoutineHandle(run);
}

void RoutineScheduler::StopAllOf(const Trackable& owner) {
  const Lifetime lifetime = owner.lifetime();
  for (const auto& run : runs_) {
    if (run->owner == lifetime) run->stopped = true;
  }
}

void RoutineScheduler::ResumeDue(detail::RoutineRun::Wait step) {
  // By index: a routine may start others.
  for (size_t i = 0, count = runs_.size(); i < count; ++i) {
    if (runs_[i]->Due(step)) runs_[i]->Resume();
  }
  // Erasing waits until the loop is over, since the indexes must hold while routines run. Runs
  // started meanwhile lie beyond count and are not resumed in this pass.
  std::erase_if(runs_, [](const auto& run) { return run->stopped || !run->owner.Alive(); });
}

}  // namespace resonel

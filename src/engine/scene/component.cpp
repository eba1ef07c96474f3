/*
 * Moves a component through its life: created, live, disabled, retired. Flags are changed before
 * the matching hook runs, so a hook that calls back in sees the new state and is not run twice.
 * Hooks go through LogFailure.
 */
#include "engine/scene/component.h"

#include "engine/async/routine_scheduler.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace resonel {

void Component::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) == enabled) return;
  Engine::Current().scenes().StructureChanged();
  UpdateLiveness();
}

void Component::Destroy() {
  // The exchange queues the component only once, however often this is called.
  if (!std::exchange(doomed_, true)) Engine::Current().scenes().doomed_components_.emplace_back(this);
}

RoutineHandle Component::Run(Routine routine) {
  if (!object_->ActiveInHierarchy()) {
    Log::Warning("A routine was not started: [{}] is inactive.", object_->name);
    return {};
  }
  return Service<RoutineScheduler>().Start(*this, std::move(routine));
}

void Component::StopRoutines() { Service<RoutineScheduler>().StopAllOf(*this); }

void Component::Create() {
  if (created_ || doomed_ || !object_->ActiveInHierarchy() || object_->Doomed()) return;
  created_ = true;
  LogFailure([this] { OnCreate(); });
}

void Component::UpdateLiveness() {
  if (!created_) return;
  // Disabling the component alone leaves its routines running; only an inactive object stops them.
  if (!object_->ActiveInHierarchy()) StopRoutines();
  if (!enabled_ || !object_->ActiveInHierarchy()) return Disable();
  if (live_ || doomed_ || object_->Doomed()) return;

  live_ = true;
  if (!started_) Engine::Current().scenes().starting_.emplace_back(this);
  LogFailure([this] { OnEnable(); });
}

void Component::Disable() {
  if (std::exchange(live_, false)) LogFailure([this] { OnDisable(); });
}

void Component::Retire() {
  // Set first, so that UpdateLiveness cannot bring the component back to life from within
  // OnDisable or OnDestroy.
  doomed_ = true;
  Disable();
  if (std::exchange(created_, false)) LogFailure([this] { OnDestroy(); });
}

}  // namespace resonel

/*
 * Drives the app one frame at a time and owns what a run needs: scenes, input, clocks, the mailbox
 * and a list of services, some of which are also systems. RunFrame moves the clocks first, then
 * hands control through input, posted work, scenes, physics, routines, tweens and drawing, so each
 * stage works on what the earlier ones left. Services are found by their exact type, and the
 * systems among them are called in the order of that list.
 */
#include "engine/scene/engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/async/mailbox.h"
#include "engine/async/routine_scheduler.h"
#include "engine/async/task_scheduler.h"
#include "engine/base/log.h"
#include "engine/tween/tween_player.h"

namespace resonel {
namespace {

Engine* current_engine = nullptr;
// The first engine gets number 1, which leaves 0 free to mean that none is running.
uint64_t engines_made = 0;

}  // namespace

Engine::Engine(const TimeSource& time, uint64_t seed)
    : time_(time),
      started_(time.Steady()),
      last_frame_(started_),
      random_state_(seed),
      mailbox_(std::make_shared<Mailbox>()),
      scenes_(std::make_unique<Scenes>()) {
  // A throw here skips the destructor, so the engine already running keeps its place in
  // current_engine.
  if (current_engine) throw std::logic_error("A process runs one engine at a time.");
  current_engine = this;
  ++engines_made;
  Provide(std::make_shared<TaskScheduler>());
  Provide(std::make_shared<RoutineScheduler>());
  Provide(std::make_shared<TweenPlayer>());
}

Engine::~Engine() {
  // Suspended work goes first: its locals may still refer to components and services.
  Service<TaskScheduler>().Clear();
  Service<RoutineScheduler>().Clear();
  Service<TweenPlayer>().Clear();
  mailbox_->TakeAll();
  scenes_.reset();
  // Each entry leaves the list before its service is freed, so a lookup made during that
  // destruction no longer finds it.
  while (!services_.empty()) {
    const Entry last = std::move(services_.back());
    services_.pop_back();
  }
  current_engine = nullptr;
}

Engine& Engine::Current() {
  if (!current_engine) throw std::logic_error("No engine is running.");
  return *current_engine;
}

uint64_t Engine::CurrentRun() { return current_engine ? engines_made : 0; }

template <typename Action>
void Engine::ForEachSystem(Action action) {
  // By index: one system may bring another into being.
  for (size_t i = 0; i < services_.size(); ++i) {
    if (System* system = services_[i].system) LogFailure([&] { std::invoke(action, *system); });
  }
}

void Engine::RunFrame() {
  if (paused_ || !running_) return;
  AdvanceClocks();

  input_.BeginFrame();
  ForEachSystem(&System::OnInput);

  for (const auto& action : mailbox_->TakeAll()) LogFailure(action);
  Service<TaskScheduler>().RunFinished(Time::Real());

  // The switch comes before the first frames, so a new scene starts and takes its steps within
  // this same frame.
  scenes_->ActivatePendingScene();
  scenes_->RunFirstFrames();
  RunPhysics();
  scenes_->RunFrames();

  RoutineScheduler& routines = Service<RoutineScheduler>();
  routines.RunFrame();
  Service<TweenPlayer>().Advance(step_);
  ForEachSystem(&System::OnAnimate);

  scenes_->RunFirstFrames();  // nothing that woke during this frame is drawn before it has set itself up
  scenes_->RunLateFrames();
  ForEachSystem(&System::OnLayout);
  scenes_->RunGuiPass();
  ForEachSystem(&System::OnDraw);

  routines.RunEndOfFrame();
  scenes_->DestroyDoomed();
  if (quit_requested_) Shutdown();
}

void Engine::SetPaused(bool paused) {
  if (!running_ || std::exchange(paused_, paused) == paused) return;
  last_frame_ = time_.Steady();  // time in the background is no frame's step
  RequestRedraw();
  scenes_->NotifyPause(paused);
  ForEachSystem([paused](System& system) { system.OnAppPause(paused); });
}

void Engine::Shutdown() {
  // The pause has to come while running_ is still true, or SetPaused would return before its
  // hooks.
  SetPaused(true);
  if (!std::exchange(running_, false)) return;
  scenes_->NotifyQuit();
  scenes_->DestroyEverything();
}

void Engine::Register(std::type_index type, std::shared_ptr<void> service, System* system) {
  Entry entry{type, std::move(service), system};
  const auto earlier = std::ranges::find(services_, type, &Entry::type);
  if (earlier == services_.end()) return services_.push_back(std::move(entry));
  // The new service takes over the earlier one's slot, and with it the place in the frame and in
  // the destruction order.
  std::swap(*earlier, entry);
}

void* Engine::Lookup(std::type_index type) const {
  const auto entry = std::ranges::find(services_, type, &Entry::type);
  return entry == services_.end() ? nullptr : entry->service.get();
}

void Engine::AdvanceClocks() {
  const std::chrono::nanoseconds now = time_.Steady();
  const double elapsed = std::chrono::duration<double>(now - std::exchange(last_frame_, now)).count();
  // Time beyond the limit is dropped for good, since last_frame_ has already moved to now.
  const double step = std::min<double>(elapsed, Time::kLongestStep);
  unscaled_step_ = static_cast<float>(step);
  step_ = static_cast<float>(step * time_scale_);
  scaled_time_ += step * time_scale_;
  ++frame_;
}

void Engine::RunPhysics() {
  // During physics step_ holds the fixed step, and the frame's own is put back afterwards. If the
  // fixed step were 0.02, a frame of 0.05 would run two steps and carry 0.01 over.
  const float frame_step = std::exchange(step_, Time::kPhysicsStep);
  for (physics_debt_ += frame_step; physics_debt_ >= Time::kPhysicsStep;
       physics_debt_ -= Time::kPhysicsStep) {
    scenes_->RunPhysicsSteps();
    ForEachSystem(&System::OnPhysicsStep);
  }
  step_ = frame_step;
}

void ThrowMissingService(std::type_index type) {
  throw std::logic_error(fmt::format("The service [{}] was not provided.", type.name()));
}

}  // namespace resonel

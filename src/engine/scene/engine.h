#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/scene/display.h"
#include "engine/scene/input.h"
#include "engine/scene/random.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace resonel {

class Mailbox;

// A part of the engine that works on many components at once, such as physics or the canvas UI. The hooks
// stand in the order of the frame.
class System : public Trackable {
 public:
  virtual ~System() = default;

  virtual void OnInput() {}
  virtual void OnPhysicsStep() {}  // after the components' own
  virtual void OnAnimate() {}      // after routines and tweens, before the late steps
  virtual void OnLayout() {}       // before the GUI pass
  virtual void OnDraw() {}
  virtual void OnAppPause(bool /*paused*/) {}
};

// One run of the app: its scenes, clocks, systems and services. A process has one at a time, and everything
// in it belongs to the thread that made it.
class Engine {
 public:
  Engine(const TimeSource& time, uint64_t seed);
  // Frees everything and runs no hook, as a killed process would. Call Shutdown first for an orderly end.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  // Tells runs apart: no two engines of a process have the same number. 0 while there is none.
  static uint64_t CurrentRun();

  // ---- For the host

  // Does nothing while paused or after the shutdown.
  void RunFrame();
  void SetPaused(bool paused);
  // The pause hooks (unless paused already), the quit hooks, then the destruction of every object.
  void Shutdown();
  bool paused() const { return paused_; }
  bool running() const { return running_; }

  // ---- For the app

  // The engine shuts down at the end of this frame.
  void Quit() { quit_requested_ = true; }
  // Whether the app has asked to quit: the pause of its shutdown is no pause of the user's.
  bool quitting() const { return quit_requested_; }

  Scenes& scenes() { return *scenes_; }
  Input& input() { return input_; }
  Display& display() { return display_; }
  const std::shared_ptr<Mailbox>& mailbox() const { return mailbox_; }

  // Whatever changes the picture says so here; moving or switching an object does it by itself.
  void RequestRedraw() { redraw_requested_ = true; }
  bool TakeRedrawRequest() { return std::exchange(redraw_requested_, false); }

  // The one system of this type, made at its first use.
  template <std::derived_from<System> T>
  T& Use() {
    if (T* system = Find<T>()) return *system;
    return Provide(std::make_shared<T>());
  }

  // Hands in the implementation of the interface T, in place of an earlier one. Services outlive all objects
  // and go in reverse order. One that is also a System takes part in the frame.
  template <typename T>
  T& Provide(std::shared_ptr<T> service) {
    System* system = nullptr;
    if constexpr (std::is_polymorphic_v<T>) system = dynamic_cast<System*>(service.get());
    Register(typeid(T), service, system);
    return *service;
  }

  template <typename T>
  T* Find() const {
    return static_cast<T*>(Lookup(typeid(T)));
  }

 private:
  friend class Random;
  friend class Time;

  struct Entry {
    std::type_index type;
    std::shared_ptr<void> service;
    System* system;
  };

  void Register(std::type_index type, std::shared_ptr<void> service, System* system);
  void* Lookup(std::type_index type) const;
  template <typename Action>
  void ForEachSystem(Action action);
  void AdvanceClocks();
  void RunPhysics();

  const TimeSource& time_;
  std::chrono::nanoseconds started_, last_frame_;
  uint64_t frame_ = 0;
  float time_scale_ = 1, step_ = 0, unscaled_step_ = 0;
  double scaled_time_ = 0, physics_debt_ = 0;
  uint64_t random_state_;

  Input input_;
  Display display_;
  std::shared_ptr<Mailbox> mailbox_;
  std::vector<Entry> services_;
  std::unique_ptr<Scenes> scenes_;

  bool running_ = true;
  bool paused_ = false;
  bool quit_requested_ = false;
  bool redraw_requested_ = true;
};

[[noreturn]] void ThrowMissingService(std::type_index type);

// The running engine's implementation of T. Throws std::logic_error when none was provided.
template <typename T>
T& Service() {
  T* service = Engine::Current().Find<T>();
  if (!service) ThrowMissingService(typeid(T));
  return *service;
}

// Class-wide state that starts afresh with each engine, as it would in a new process. A static Ref, or a
// static Event, needs no such help.
template <typename T>
class PerRun {
 public:
  T& operator*() {
    if (std::exchange(run_, Engine::CurrentRun()) != Engine::CurrentRun()) value_ = T();
    return value_;
  }
  T* operator->() { return &**this; }

 private:
  T value_{};
  uint64_t run_ = 0;
};

// The creation step of a manager that outlives scenes: the first becomes `instance` and is kept, a later one
// destroys its own object and gets false.
template <std::derived_from<Component> T>
bool ClaimInstance(Ref<T>& instance, T& candidate) {
  if (instance && instance != &candidate) {
    candidate.object().Destroy();
    return false;
  }
  instance = candidate;
  candidate.object().KeepAcrossScenes();
  return true;
}

}  // namespace resonel

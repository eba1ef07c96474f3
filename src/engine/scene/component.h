#pragma once

#include <cstdint>

#include "engine/async/routine.h"
#include "engine/base/ref.h"

namespace resonel {

class Object;

// One piece of an object's behaviour. Override the hooks you need; an exception from one is logged.
//
// The destructor also runs when the app is torn down without warning, with no hook before it and its
// neighbours possibly gone: let it free what the component holds, and nothing more.
class Component : public Trackable {
 public:
  virtual ~Component() = default;

  Object& object() const { return *object_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Between OnEnable and OnDisable: enabled, and on an object that is active in its hierarchy.
  bool Live() const { return live_; }

  // Removes this component at the end of the frame.
  void Destroy();

  // Runs the routine up to its first wait. On an inactive object it is dropped with a warning.
  RoutineHandle Run(Routine routine);
  void StopRoutines();

 protected:
  // Once, when the object is first active: inside Object::Add if it already is. Where several components wake
  // together (a scene, a template), all are created before any is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnFirstFrame() {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppQuit() {}
  virtual void OnDisable() {}
  // Only after an OnCreate.
  virtual void OnDestroy() {}

  // The recurring steps. Each default takes the component off that step's list, so only those who override a
  // step are visited again; an override therefore never calls Component's own.
  virtual void OnPhysicsStep() { Skip(Step::Physics); }
  virtual void OnFrame() { Skip(Step::Frame); }
  virtual void OnLateFrame() { Skip(Step::LateFrame); }
  virtual void OnGui() { Skip(Step::Gui); }

 private:
  friend class Object;
  friend class Scenes;

  enum class Step { Physics, Frame, LateFrame, Gui, Count };

  void Skip(Step step) { skipped_steps_ |= 1 << static_cast<int>(step); }
  bool Takes(Step step) const { return !(skipped_steps_ & 1 << static_cast<int>(step)); }
  void Create();
  void UpdateLiveness();
  void Disable();
  void Retire();

  Object* object_ = nullptr;
  uint8_t skipped_steps_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool doomed_ = false;
};

}  // namespace resonel

#pragma once

#include "engine/async/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace resonel {

namespace ui {
class Control;
class Group;
}  // namespace ui

// Sits on the sleep-mode control: makes it available once there is a record, and hands taps on it to the
// onboarding recorder of the same object.
class LockedBehaviourSleepMode final : public Component, public ui::PressHandler, public ui::HoverHandler {
 public:
  Event<> OnBedforeInit;
  Event<Object&> onPointerUp, onMouseClick;  // never raised
  Ref<ui::Control> sleepModeSwitch;

  void Initialize();
  void RefreshFeatures() { Initialize(); }
  void RefreshFeatures(bool /*isInitialized*/) { Initialize(); }

  void OnPointerDown(const ui::Pointer&) override { moveDetected = false; }
  void OnPointerMove(const ui::Pointer&) override { moveDetected = true; }
  void OnPointerUp(const ui::Pointer&) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<ui::Group> canvas_group_;
  bool moveDetected = false;
};

}  // namespace resonel

#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"

namespace resonel::ui {

// Something to press, anywhere in its box. It needs no visual.
class Control : public Component, public PressHandler, public HoverHandler {
 public:
  // How the object, with all below it, shows a state.
  struct Look {
    Color tint = kWhite;
    float scale = 1;
  };
  struct Looks {
    Look hovered, pressed, locked;
  } looks;

  // A control that is not interactable looks locked and swallows presses. One that is merely disabled keeps
  // its look.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool Usable() const { return interactable_ && Live(); }

  const Look& look() const { return look_; }

  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  void OnPointerEnter(const Pointer& pointer) override;
  void OnPointerLeave(const Pointer& pointer) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  bool held() const { return held_; }

 private:
  Look WantedLook() const;
  void ChangeLook();

  Look look_;
  Tween change_;
  bool interactable_ = true;
  bool hovered_ = false;
  bool held_ = false;
};

}  // namespace resonel::ui

/*
 * Turns presses, hovering and the interactable flag into one wanted look, and moves the shown look
 * towards it. The handlers only set their flags and call ChangeLook, which works out the target
 * afresh and starts from whatever is shown at that moment.
 */
#include "engine/ui/control.h"

#include "engine/scene/object.h"
#include "engine/ui/visual.h"

namespace resonel::ui {
namespace {

// A press shows at once and lets go gently, so that even the shortest tap is seen.
constexpr float kPressSeconds = 0.04f;
constexpr float kChangeSeconds = 0.18f;

}  // namespace

void Control::SetInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) != interactable) ChangeLook();
}

void Control::OnPointerDown(const Pointer& pointer) {
  if (!pointer.primary || !Usable()) return;
  held_ = true;
  ChangeLook();
}

void Control::OnPointerUp(const Pointer& pointer) {
  if (pointer.primary && std::exchange(held_, false)) ChangeLook();
}

void Control::OnPointerEnter(const Pointer&) {
  hovered_ = true;
  ChangeLook();
}

void Control::OnPointerLeave(const Pointer&) {
  hovered_ = false;
  ChangeLook();
}

void Control::OnEnable() { ChangeLook(); }

void Control::OnDisable() {
  hovered_ = held_ = false;
  ChangeLook();
}

Control::Look Control::WantedLook() const {
  if (!interactable_) return looks.locked;
  // A held press that has slid off shows the plain look, and the pressed one again once it comes
  // back.
  if (!hovered_) return {};
  return held_ ? looks.pressed : looks.hovered;
}

void Control::ChangeLook() {
  change_.Stop();
  const Look wanted = WantedLook();
  if (wanted.tint == look_.tint && wanted.scale == look_.scale) return;
  // An inactive object has nothing to animate, so its look jumps to the end.
  if (!object().ActiveInHierarchy()) {
    look_ = wanted;
    return;
  }
  change_ =
      Tween::Progress(*this, held_ ? kPressSeconds : kChangeSeconds, [this, from = look_, wanted](float t) {
        // The last step takes the target itself, free of rounding, so that a later comparison
        // finds the two equal.
        look_ = t == 1 ? wanted : Look{Lerp(from.tint, wanted.tint, t), Lerp(from.scale, wanted.scale, t)};
        RedrawIfShown(*this);
      });
}

}  // namespace resonel::ui

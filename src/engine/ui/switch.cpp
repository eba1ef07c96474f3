/*
 * Holds an on/off state and slides a knob and a group's alpha towards it. The state changes at
 * once; only the look takes time.
 */
#include "engine/ui/switch.h"

#include "engine/ui/box.h"
#include "engine/ui/group.h"

namespace resonel::ui {
namespace {

constexpr float kSlideSeconds = 0.15f;

}  // namespace

void Switch::SetOn(bool on) {
  if (on == on_) return;
  SetOnSilently(on);
  changed.Raise(on);
}

void Switch::SetOnSilently(bool on) {
  if (std::exchange(on_, on) == on) return;
  slide_.Stop();
  if (!object().ActiveInHierarchy()) return Show(on);
  // Starting from the shown position keeps a switch that is turned back midway from jumping.
  slide_ = Tween::Progress(*this, kSlideSeconds,
                           [this, from = position_](float t) { Show(Lerp<float>(from, on_, t)); });
}

void Switch::OnClick(const Pointer&) {
  if (Usable()) SetOn(!on_);
}

void Switch::OnEnable() {
  Control::OnEnable();
  // A slide cut short by disabling must not leave the knob halfway.
  slide_.Stop();
  Show(on_);
}

void Switch::Show(float position) {
  position_ = position;
  if (knob) knob->SetAnchors({position, knob->anchor_min().y}, {position, knob->anchor_max().y});
  if (on_look) on_look->SetAlpha(position);
}

}  // namespace resonel::ui

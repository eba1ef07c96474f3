/*
 * Keeps a value from 0 to 1 and shows it through the horizontal anchors of the fill and the
 * handle. Presses and drags both go through Follow, which turns the pointer's place along the
 * track into a value.
 */
#include "engine/ui/slider.h"

#include "engine/ui/box.h"

namespace resonel::ui {

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueSilently(value);
  // Compared after clamping, so pulling on beyond an end raises nothing.
  if (value_ != before) changed.Raise(value_);
}

void Slider::SetValueSilently(float value) {
  value_ = std::clamp(value, 0.f, 1.f);
  if (fill) fill->SetAnchors(fill->anchor_min(), {value_, fill->anchor_max().y});
  if (handle) handle->SetAnchors({value_, handle->anchor_min().y}, {value_, handle->anchor_max().y});
}

void Slider::OnPointerDown(const Pointer& pointer) {
  Control::OnPointerDown(pointer);
  Follow(pointer);
}

void Slider::OnEnable() {
  Control::OnEnable();
  SetValueSilently(value_);
}

void Slider::Follow(const Pointer& pointer) {
  if (!pointer.primary || !Usable()) return;
  const Box& way = track ? *track : BoxOf(object());
  const Rect rect = way.LocalRect();
  // A track without width would divide by zero.
  if (rect.width > 0) SetValue((way.FromScreen(pointer.position).x - rect.x) / rect.width);
}

}  // namespace resonel::ui

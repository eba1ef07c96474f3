/*
 * Stores a visual's colour and shine, and asks for a new frame when the value differs from the old
 * one and the object is active. Fades and tints are tweens handed the same setters, so their steps
 * redraw alike.
 */
#include "engine/ui/visual.h"

#include "engine/scene/engine.h"

namespace resonel::ui {

void Visual::SetColor(Color color) {
  if (std::exchange(color_, color) != color) RedrawIfShown(*this);
}

Tween Visual::FadeTo(float alpha, float seconds) {
  return Tween::To(*this, &Visual::alpha, &Visual::SetAlpha, alpha, seconds);
}

Tween Visual::TintTo(Color color, float seconds) {
  return Tween::To(*this, &Visual::color, &Visual::SetColor, color, seconds);
}

void Visual::SetShine(std::optional<render::Shine> shine) {
  if (std::exchange(shine_, shine) != shine) RedrawIfShown(*this);
}

void RedrawIfShown(const Component& component) {
  if (component.object().ActiveInHierarchy()) Engine::Current().RequestRedraw();
}

}  // namespace resonel::ui

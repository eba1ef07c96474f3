/*
 * Changes a group's alpha at once or by a tween; Appear and Vanish share one tween, so that the
 * later call wins.
 */
#include "engine/ui/group.h"

#include "engine/scene/object.h"
#include "engine/ui/visual.h"

namespace resonel::ui {

void Group::SetAlpha(float alpha) {
  alpha = std::clamp(alpha, 0.f, 1.f);
  if (std::exchange(alpha_, alpha) != alpha) RedrawIfShown(*this);
}

Tween Group::FadeTo(float alpha, float seconds) {
  return Tween::To(*this, &Group::alpha, &Group::SetAlpha, alpha, seconds);
}

Tween Group::Appear(float seconds) {
  SetAlpha(0);
  SetTakesInput(false);
  object().SetActive(true);
  // An earlier Vanish has to stop here, or its follow-up would deactivate the object again.
  coming_or_going_.Stop();
  return coming_or_going_ = FadeTo(1, seconds).Then(*this, [this] { SetTakesInput(true); });
}

Tween Group::Vanish(float seconds) {
  // Input ends before the fade does, so the object takes no presses on its way out.
  SetTakesInput(false);
  coming_or_going_.Stop();
  return coming_or_going_ = FadeTo(0, seconds).Then(*this, [this] { object().SetActive(false); });
}

void Group::SetIgnoresParents(bool ignores_parents) {
  if (std::exchange(ignores_parents_, ignores_parents) != ignores_parents) RedrawIfShown(*this);
}

}  // namespace resonel::ui

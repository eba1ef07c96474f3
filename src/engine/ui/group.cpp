#include "engine/ui/group.h"

#include "engine/ui/visual.h"

namespace resonel::ui {

void Group::SetAlpha(float alpha) {
  alpha = std::clamp(alpha, 0.f, 1.f);
  if (std::exchange(alpha_, alpha) != alpha) RedrawIfShown(*this);
}

Tween Group::FadeTo(float alpha, float seconds) {
  return Tween::To(*this, &Group::alpha, &Group::SetAlpha, alpha, seconds);
}

void Group::SetIgnoresParents(bool ignores_parents) {
  if (std::exchange(ignores_parents_, ignores_parents) != ignores_parents) RedrawIfShown(*this);
}

}  // namespace resonel::ui

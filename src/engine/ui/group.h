#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace resonel::ui {

// Fades an object with all that is below it, and switches their input.
class Group final : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  // Adds a tween; one that is still running is not stopped.
  Tween FadeTo(float alpha, float seconds);
  // Activates the object and fades it in from nothing; it takes input once it is all there.
  Tween Appear(float seconds);
  // Takes no more input, fades out and deactivates the object. Of these two, a later call cancels an earlier
  // one, with whatever was to follow it.
  Tween Vanish(float seconds);

  // When off, presses pass through to whatever lies behind. Alpha has no say in that.
  bool takes_input() const { return takes_input_; }
  void SetTakesInput(bool takes_input) { takes_input_ = takes_input; }

  // Whether the groups above this one are left out of its alpha and its input.
  bool ignores_parents() const { return ignores_parents_; }
  void SetIgnoresParents(bool ignores_parents);

 private:
  Tween coming_or_going_;
  float alpha_ = 1;
  bool takes_input_ = true;
  bool ignores_parents_ = false;
};

}  // namespace resonel::ui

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

  // When off, presses pass through to whatever lies behind. Alpha has no say in that.
  bool takes_input() const { return takes_input_; }
  void SetTakesInput(bool takes_input) { takes_input_ = takes_input; }

  // Whether the groups above this one are left out of its alpha and its input.
  bool ignores_parents() const { return ignores_parents_; }
  void SetIgnoresParents(bool ignores_parents);

 private:
  float alpha_ = 1;
  bool takes_input_ = true;
  bool ignores_parents_ = false;
};

}  // namespace resonel::ui

#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace resonel {

// Reports the sound-pace slider on its object when the pointer leaves it at another value than it found.
class AnalyticsSoundDynamics final : public Component, public ui::HoverHandler {
 public:
  void OnPointerEnter(const ui::Pointer&) override;
  void OnPointerLeave(const ui::Pointer&) override;

 private:
  int _oldVal = 0;
};

}  // namespace resonel

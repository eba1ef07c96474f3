#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace resonel {

// Reports the slider on its object whenever a press on it is released.
class AnalyticsSliderEdit final : public Component, public ui::PressHandler {
 public:
  std::string analyticsParameterName = "sound_pace";

  void OnPointerUp(const ui::Pointer&) override;
};

}  // namespace resonel

#pragma once

#include "screens/layout/ui_safe_area.h"

namespace resonel {

// Stretches its box, a child of the safe area, back out to the edges of the canvas.
class SafeAreaBackground final : public Component, public ISafeAreaElement {
 public:
  void SafeAreaChanged(UISafeArea& safeArea, ui::Box& canvasRectTransform) override;
};

}  // namespace resonel

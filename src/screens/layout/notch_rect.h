#pragma once

#include "screens/layout/ui_safe_area.h"

namespace resonel {

// Shrinks its box, which otherwise fills the canvas, to the strip in which the notch lies.
class NotchRect final : public Component, public ISafeAreaElement {
 public:
  void SafeAreaChanged(UISafeArea& safeArea, ui::Box& canvasRectTransform) override;

 private:
  Routine CoverNotch(Ref<UISafeArea> safe_area, Ref<ui::Box> canvas);
};

}  // namespace resonel

#pragma once

#include "engine/scene/component.h"

namespace resonel {

// Handlers for controls that try out full screen and the system bars.
class AndroidNativeUI final : public Component {
 public:
  void ScreenFullOnOff();
  // Steps through the window modes, and round again.
  void ScreenFullScreenModeChange();
  void Dimm();

  // Hides the status bar while the navigation bar is visible; otherwise shows both.
  void BarVisible_();
  // These set the status bar.
  void BarHidden();
  void BarVisible();
  void BarVisibleOverContent();
  void BarVisibleOverContentTranslucent();

  // Both clear every channel of the navigation bar's colour.
  void BarColorBlack();
  void BarColorTransparent() { BarColorBlack(); }
};

}  // namespace resonel

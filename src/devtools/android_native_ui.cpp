/*
 * Each handler changes a setting on one of two shared objects, the engine's display or the system
 * bars service. The component keeps no state of its own, so a toggle starts from whatever value is
 * there at the time.
 */
#include "devtools/android_native_ui.h"

#include "engine/scene/engine.h"
#include "platform/system/system_bars.h"

namespace resonel {
namespace {

using State = platform::SystemBars::State;

platform::SystemBars& Bars() { return Service<platform::SystemBars>(); }

}  // namespace

void AndroidNativeUI::ScreenFullOnOff() {
  // A reference, so the flip below writes straight to the display.
  bool& full_screen = Engine::Current().display().full_screen;
  full_screen = !full_screen;
}

void AndroidNativeUI::ScreenFullScreenModeChange() {
  WindowMode& mode = Engine::Current().display().mode;
  // Adding one relies on WindowMode having consecutive values that end at Windowed, where the step
  // wraps to ExclusiveFullScreen.
  mode = mode == WindowMode::Windowed ? WindowMode::ExclusiveFullScreen
                                      : static_cast<WindowMode>(static_cast<int>(mode) + 1);
}

void AndroidNativeUI::Dimm() { Bars().dimmed = !Bars().dimmed; }

void AndroidNativeUI::BarVisible_() {
  if (Bars().navigation == State::Visible) return BarHidden();
  Bars().navigation = State::Visible;
  BarVisible();
}

void AndroidNativeUI::BarHidden() { Bars().status = State::Hidden; }
void AndroidNativeUI::BarVisible() { Bars().status = State::Visible; }
void AndroidNativeUI::BarVisibleOverContent() { Bars().status = State::VisibleOverContent; }
void AndroidNativeUI::BarVisibleOverContentTranslucent() { Bars().status = State::TranslucentOverContent; }
void AndroidNativeUI::BarColorBlack() { Bars().navigation_color = 0; }

}  // namespace resonel

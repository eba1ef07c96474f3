#pragma once

#include <chrono>
#include <optional>

#include "engine/render/surface.h"
#include "engine/scene/engine.h"
#include "main/window_input.h"
#include "main/window_system.h"
#include "platform/system/sole_instance.h"

namespace resonel {

// Runs the engine in a desktop window that stands in for the phone: minimised is the background, and closing
// the window, a signal or the end of the display ends the app as the system would.
class WindowLoop {
 public:
  // Call it before the window is made.
  static void PrepareProcess();

  WindowLoop(Engine& engine, render::WindowSurface& surface, platform::SoleInstance& instance);

  // Raised a few times a second while the app is minimised, and so runs no frames.
  Event<> in_background;

  // Returns when the engine has shut down.
  void Run();

 private:
  void HandleEvents();
  void FollowWindowState();
  void EndWithoutDisplay();
  void HandleLaterStarts();
  void MeasureDisplay();
  void FollowDisplayWishes();
  void RunFrame();
  static void GiveLargeBlocksBack();
  void WaitForNextFrame();

  Engine& engine_;
  render::WindowSurface& surface_;
  platform::SoleInstance& instance_;
  WindowInput input_;
  WindowSystem window_system_;
  std::chrono::steady_clock::time_point frame_due_;
  bool close_requested_ = false;
  bool keeping_awake_ = false;
  std::optional<Rect> text_entry_;
};

}  // namespace resonel

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/geometry.h"

namespace resonel {

enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

enum class WindowMode { ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed };

// Where the app and its window meet. The host keeps the facts current and follows the wishes.
struct Display {
  // Facts. In a window wider than tall, the screen is an upright column in its middle.
  glm::ivec2 size{450, 975};   // pixels
  float pixels_per_point = 1;  // 2 on a HiDPI display
  Orientation orientation = Orientation::Portrait;
  struct Insets {
    float left = 0, right = 0, top = 0, bottom = 0;
  } insets;  // pixels hidden by a notch or by system bars
  std::function<std::string()> read_clipboard;
  std::function<void(const std::string&)> write_clipboard;

  // Wishes.
  int target_frame_rate = 60;
  bool keep_awake = false;
  bool full_screen = false;  // recorded only: on a desktop the window stays a window
  WindowMode mode = WindowMode::Windowed;
  std::optional<Rect> text_entry;  // the caret's place, while text is being typed

  Rect SafeArea() const {
    return Rect::Between({insets.left, insets.bottom}, Vec2(size) - Vec2(insets.right, insets.top));
  }
};

}  // namespace resonel

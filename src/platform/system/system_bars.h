#pragma once

#include <cstdint>

namespace resonel::platform {

// What the app asks of the phone's status and navigation bars. A desktop has none, and only records it.
struct SystemBars {
  enum class State { Visible, VisibleOverContent, TranslucentOverContent, Hidden };

  State status = State::Visible;
  State navigation = State::Visible;
  uint32_t navigation_color = 0xFF000000;  // ARGB
  bool dimmed = false;
};

}  // namespace resonel::platform

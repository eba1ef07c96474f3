#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/scene/engine.h"

namespace resonel {

// For results that other threads bring: runs frames, leaving a virtual clock where it is, until the condition
// holds. False when that has not happened within a generous limit.
[[nodiscard]] inline bool RunFramesUntil(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto limit = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(1ms);
    Engine::Current().RunFrame();
  }
  return true;
}

}  // namespace resonel

#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/scene/engine.h"

namespace resonel {

// For what other threads or processes bring about. False when it has not happened within a generous limit.
[[nodiscard]] inline bool Eventually(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto limit = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// The same while running frames. A virtual clock stays where it is.
[[nodiscard]] inline bool RunFramesUntil(const std::function<bool()>& condition) {
  return Eventually([&] {
    if (condition()) return true;
    Engine::Current().RunFrame();
    return false;
  });
}

}  // namespace resonel

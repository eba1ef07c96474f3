#pragma once

#include <gmock/gmock.h>

#include "engine/scene/engine.h"
#include "support/log_capture.h"
#include "support/virtual_time.h"

namespace resonel {

// A bare engine on a virtual clock, with an empty scene and no services.
class EngineTest : public testing::Test {
 protected:
  void Frames(int count, double step = kFrameSeconds) {
    for (int i = 0; i < count; ++i) {
      time.Advance(std::chrono::duration<double>(step));
      engine.RunFrame();
    }
  }
  void Wait(double seconds) { Frames(FramesIn(seconds)); }
  Object& NewObject(std::string name = "Object") { return engine.scenes().Create(std::move(name)); }

  LogCapture log;
  ManualTime time{kTestStart};
  Engine engine{time, /*seed=*/1};
};

}  // namespace resonel

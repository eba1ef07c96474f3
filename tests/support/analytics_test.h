#pragma once

#include "analytics/analytics_manager.h"
#include "support/analytics_recorder.h"
#include "support/engine_test.h"

namespace resonel {

// A bare engine whose reports end in `client`.
class AnalyticsTest : public EngineTest {
 protected:
  AnalyticsRecorder& client = static_cast<AnalyticsRecorder&>(
      engine.Provide<platform::AnalyticsClient>(std::make_shared<AnalyticsRecorder>()));
  AnalyticsManager& manager = NewObject().Add<AnalyticsManager>();
};

}  // namespace resonel

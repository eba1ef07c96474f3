#pragma once

#include "engine/scene/component.h"

namespace resonel {

class BarChart;

// The older chart of the last seven days. It shows random values, and reads no history.
class BarChartMeditationLog final : public Component {
 public:
  Ref<BarChart> chart;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace resonel

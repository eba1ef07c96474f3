#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace resonel {

namespace ui {
class Box;
class Image;
}  // namespace ui

// The recent frame rates as bars in the row on its object, the newest first.
class BarGraph final : public Component {
 public:
  // The rate that fills the graph's height.
  static constexpr float kFullRate = 60;

  int numberBars = 20;
  float alpha = 0.4f;

  void UpdateBars(float fps);

 private:
  void OnFirstFrame() override;

  std::vector<Ref<ui::Box>> barRects;
  std::vector<Ref<ui::Image>> barImages;
  Ref<ui::Box> panelRect;
  float _fpsPercentage = 0, _percentageHeight = 0;
};

}  // namespace resonel

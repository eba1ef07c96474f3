#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace resonel {

namespace ui {
class Box;
class Label;
}  // namespace ui

// Lets the label on its object rise and fade away, then destroys the object.
class ScoreScroller final : public Component {
 public:
  float moveDistance = 100;
  float lerpTime = 2.5f;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  float currentLerpTime = 0;
  Vec2 startPos{}, endPos{};
  Color fadeColorFrom, fadeColorTo;
  Ref<ui::Box> rt;
  Ref<ui::Label> text;
};

}  // namespace resonel

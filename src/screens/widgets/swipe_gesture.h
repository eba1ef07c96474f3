#pragma once

#include <string_view>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace resonel {

class ButtonEvents;
namespace ui {
class Button;
}

// A quick sideways swipe anywhere on the screen clicks the button on the side it came from.
class swipeGesture final : public Component {
 public:
  Ref<Object> BtnLeft, BtnRight;
  Ref<ButtonEvents> beLeft, beRight;  // not used

  void OnSwipeLeft() { Click(buttonScriptRight, "right"); }
  void OnSwipeRight() { Click(buttonScriptLeft, "left"); }
  void OnSwipeTop() {}
  void OnSwipeBottom() {}

 private:
  static constexpr Vec2 mXAxis{1, 0}, mYAxis{0, 1};
  static constexpr float mAngleRange = 30;    // degrees
  static constexpr float mMinSwipeDist = 50;  // pixels
  static constexpr float mMinVelocity = 300;  // pixels a second

  void OnFirstFrame() override;
  void OnFrame() override;
  void EndSwipe(Vec2 position);
  static void Click(Ref<ui::Button> button, std::string_view fallback_tag);

  Ref<ui::Button> buttonScriptLeft, buttonScriptRight;
  Vec2 mStartPosition{};
  double mSwipeStartTime = 0;
};

}  // namespace resonel

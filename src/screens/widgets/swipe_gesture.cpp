/*
 * Follows the first touch of each frame: where and when it began is kept, and at its end the way
 * travelled is tested for length, speed and direction. A sideways result raises the click event of
 * a button looked up in the first frame, or of one found by tag when that is missing.
 */
#include "screens/widgets/swipe_gesture.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"

namespace resonel {
namespace {

ui::Button* ButtonOf(const Ref<Object>& object) {
  ui::Button* button = object ? object->Get<ui::Button>() : nullptr;
  if (!button) Log::Error("Swipe Buttons not connected!!!");
  return button;
}

}  // namespace

void swipeGesture::OnFirstFrame() {
  buttonScriptRight = ButtonOf(BtnRight);
  buttonScriptLeft = ButtonOf(BtnLeft);
}

void swipeGesture::OnFrame() {
  const std::span<const Touch> touches = Engine::Current().input().touches();
  if (touches.empty()) return;
  const Touch& touch = touches.front();
  if (touch.began) {
    mStartPosition = touch.position;
    mSwipeStartTime = Time::Scaled();
  }
  if (touch.ended) EndSwipe(touch.position);
}

void swipeGesture::EndSwipe(Vec2 position) {
  const Vec2 way = position - mStartPosition;
  const float distance = glm::length(way);
  // Multiplying the speed out avoids dividing by a duration of zero. After 0.2 s the way must
  // exceed 300 * 0.2 = 60 pixels; after 0.1 s the 50 pixel minimum decides. What passes has a
  // positive distance, which the division below needs.
  if (distance <= mMinSwipeDist || distance <= mMinVelocity * (Time::Scaled() - mSwipeStartTime)) return;

  const Vec2 direction = way / distance;
  // Rounding can push the dot product just past 1, where acos gives NaN; the clamp prevents that.
  const float angle = glm::degrees(std::acos(std::clamp(glm::dot(direction, mXAxis), -1.f, 1.f)));
  if (angle < mAngleRange) return OnSwipeRight();
  if (180 - angle < mAngleRange) return OnSwipeLeft();
  glm::dot(direction, mYAxis) > 0 ? OnSwipeTop() : OnSwipeBottom();
}

void swipeGesture::Click(Ref<ui::Button> button, std::string_view fallback_tag) {
  if (!button) {
    const std::vector<Object*> tagged = Engine::Current().scenes().FindTagged(fallback_tag);
    if (!tagged.empty()) button = tagged.front()->Get<ui::Button>();
  }
  if (button) button->clicked.Raise();
}

}  // namespace resonel

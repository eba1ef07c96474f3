#pragma once

#include <optional>

#include "engine/async/event.h"
#include "engine/scene/component.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

namespace resonel::ui {

class ScrollBar;

// Moves its content by drags and by the wheel. The content glides on after a flick, and springs back when it
// was pulled past an end. Others may move the content's box too.
class ScrollArea : public Component, public DragHandler, public WheelHandler, public Measurable {
 public:
  // The content's parent is the viewport, and usually carries a Clip.
  Ref<Box> content;
  Ref<ScrollBar> horizontal_bar, vertical_bar;  // optional
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float wheel_step = 180;  // units a notch; 0 leaves the wheel to others

  // The normalized position, in every frame in which it changed.
  Event<Vec2> scrolled;

  Box& Viewport() const;
  // (0, 0) shows the content's lower left corner and (1, 1) its upper right. Both bring the layout up to
  // date.
  Vec2 NormalizedPosition() const;
  void SetHorizontalPosition(float normalized) { SetPosition(0, normalized); }
  void SetVerticalPosition(float normalized) { SetPosition(1, normalized); }
  // Ends a glide.
  void Stop();

  // A vertical list would like to show all of its content.
  float PreferredWidth() override { return 0; }
  float PreferredHeight(float width) override;

  void OnDragPossible(const Pointer&) override { Stop(); }
  void OnDragBegin(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd(const Pointer& pointer) override;
  bool OnWheel(Vec2 notches) override;

 protected:
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  // The content's local positions at the normalized positions 0 and 1.
  struct Range {
    Vec2 at_zero, at_one;
    Vec2 Clamp(Vec2 position) const { return glm::clamp(position, at_one, at_zero); }
  };
  struct Drag {
    int pointer;
    Vec2 grip;  // from the pointer to the content, in the viewport's units
  };

  Range Measure() const;
  Vec2 Axes() const { return {horizontal, vertical}; }
  Vec2 Normalize(const Range& range) const;
  void SetPosition(int axis, float normalized);
  void Glide(const Range& range, float step);
  void Announce(const Range& range);

  std::optional<Drag> drag_;
  Vec2 velocity_{0};
  Vec2 wheel_debt_{0};  // the way that turns of the wheel have yet to move the content
  Vec2 last_position_{0};
  std::optional<Vec2> announced_;
};

}  // namespace resonel::ui

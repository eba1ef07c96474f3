#pragma once

#include "engine/scene/object.h"

namespace resonel {

namespace ui {
class Box;
class ScrollArea;
}  // namespace ui

// Arrows beside a long text, which glide it up or down by most of a view.
class TextPopupsDynamicButtons final : public Component {
 public:
  Ref<Object> _buttonUp, _buttonDown;
  Ref<ui::ScrollArea> _scrollRect;
  // The content hangs from the top of the viewport.
  Ref<ui::Box> _viewport, _content;

  void Scroll(bool up);
  // `value.y` is 1 at the top and 0 at the bottom.
  void OnScrollviewValueChanged(Vec2 value);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  static constexpr float _scrollAmount = 0.9f;
  static constexpr float _scrollSmoothTime = 0.05f;
  static constexpr float _scrollMargin = 0.5f;

  Routine MeasureSoon();

  float _contentHeight = 0, _viewportHeight = 0, _viewportScrollHeight = 0;
  bool _scrollSmooth = false;
  Vec2 _targetPosition{0}, _vel{0};
  bool showArrows = true;
};

}  // namespace resonel

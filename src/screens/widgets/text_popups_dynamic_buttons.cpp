/*
 * Measures the view and the text shortly after the first frame, and gives up the arrows if the
 * text fits. Scroll sets a target position, OnFrame moves the content towards it step by step, and
 * OnScrollviewValueChanged matches the arrows to the scroll position. Until the measurement the
 * heights are 0, so a Scroll has no distance to cover.
 */
#include "screens/widgets/text_popups_dynamic_buttons.h"

#include "engine/scene/time.h"
#include "engine/ui/box.h"
#include "engine/ui/scroll_area.h"

namespace resonel {
namespace {

constexpr double kMeasureDelay = 0.05;
constexpr float kNearBottom = 0.01f;
constexpr float kNearTop = 0.99f;

float ScaledHeight(const ui::Box& box) { return box.Size().y * box.object().scale().y; }

// One step of a critically damped spring, solved exactly.
Vec2 Approach(Vec2 position, Vec2 target, Vec2& velocity, float smooth_time, float step) {
  // With a smooth time of 0.05 the rate is 40. From rest, 100 away, a step of 0.05 gives a push of
  // 200 and a decay of exp(-2), about 0.135, which leaves 300 * 0.135, about 41. Since the decay
  // is exponential, a long frame does not overshoot from rest.
  const float rate = 2 / smooth_time;
  const float decay = std::exp(-rate * step);
  const Vec2 offset = position - target;
  const Vec2 push = (velocity + rate * offset) * step;
  velocity = (velocity - rate * push) * decay;
  return target + (offset + push) * decay;
}

}  // namespace

void TextPopupsDynamicButtons::OnFirstFrame() { Run(MeasureSoon()); }

Routine TextPopupsDynamicButtons::MeasureSoon() {
  co_await Seconds{kMeasureDelay};
  _viewportHeight = ScaledHeight(*_viewport);
  _contentHeight = ScaledHeight(*_content);
  _viewportScrollHeight = _viewportHeight * _scrollAmount;
  // A text exactly as tall as the view counts as fitting.
  if (_viewportHeight < _contentHeight) co_return;
  showArrows = false;
  _buttonUp->SetActive(false);
  _buttonDown->SetActive(false);
}

void TextPopupsDynamicButtons::OnScrollviewValueChanged(Vec2 value) {
  if (!showArrows) return;
  if (value.y > kNearBottom && value.y < kNearTop) {
    _buttonUp->SetActive(true);
    _buttonDown->SetActive(true);
  } else if (value.y < kNearBottom && _buttonUp->active()) {
    _buttonDown->SetActive(false);
  } else if (value.y > kNearTop && _buttonDown->active()) {
    _buttonUp->SetActive(false);
  }
}

void TextPopupsDynamicButtons::Scroll(bool up) {
  _scrollSmooth = true;
  _scrollRect->Stop();
  const Vec2 position = _content->anchored_position();
  // The target stays within the content. With a view of 400 and a content of 1000, a step is 360:
  // down from 0 leads to 360, and the next to 600, not 720.
  _targetPosition = {position.x,
                     up ? std::max(position.y - _viewportScrollHeight, 0.f)
                        : std::min(position.y + _viewportScrollHeight, _contentHeight - _viewportHeight)};
}

void TextPopupsDynamicButtons::OnFrame() {
  if (!_scrollSmooth) return;
  const Vec2 position =
      Approach(_content->anchored_position(), _targetPosition, _vel, _scrollSmoothTime, Time::Step());
  _content->SetAnchoredPosition(position);
  // The spring only nears its target, so the glide ends once it is less than the margin away.
  _scrollSmooth = std::abs(position.y - _targetPosition.y) >= _scrollMargin;
}

}  // namespace resonel

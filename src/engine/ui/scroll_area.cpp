/*
 * Moves a content box within its viewport by changing its local position. A drag sets the position
 * directly, while turns of the wheel add to a debt that Glide pays off, along with any leftover
 * speed, in late frames without a drag. Positions are held against a range that Measure works out
 * anew from the current boxes, so a change of size counts at once. A late frame with content ends
 * in Announce, which updates the bars and raises the event.
 */
#include "engine/ui/scroll_area.h"

#include "engine/scene/time.h"
#include "engine/ui/box.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_bar.h"

namespace resonel::ui {
namespace {

// Rates, per second, at which a quantity falls to 1/e.
constexpr float kFriction = 2.4f;
constexpr float kEdgeFriction = 30;
constexpr float kSpringRate = 12;
constexpr float kWheelRate = 18;
constexpr float kSpeedSmoothing = 25;

constexpr float kRestSpeed = 12;  // units a second
constexpr float kRestDistance = 0.25f;
constexpr float kStretch = 0.55f;

// Exponentials multiply, so two frames of 1/120 s decay as much as one of 1/60 s.
float Decay(float rate, float step) { return std::exp(-rate * step); }

// How far content follows a pull past its end: less and less, and never a whole view.
Vec2 Stretched(Vec2 pull, Vec2 view) {
  // With a view of 400, a pull of 200 moves the content about 86 units.
  return pull * kStretch / (1.f + glm::abs(pull) * kStretch / glm::max(view, 1.f));
}

}  // namespace

Box& ScrollArea::Viewport() const { return BoxOf(*content->object().parent()); }

ScrollArea::Range ScrollArea::Measure() const {
  const Rect view = Viewport().LocalRect();
  const Rect rect = content->LocalRect();
  // Content smaller than the view rests where its pivot says.
  const Vec2 slack = glm::max(view.Size() - rect.Size(), 0.f);
  const Vec2 at_zero = view.Min() - rect.Min() + slack * content->pivot();
  // A view 400 high and content 1000 high, both with their lower edge at 0, give 0 and -600. As
  // at_one never exceeds at_zero, the bounds in Clamp stay in order.
  return {at_zero, at_zero - glm::max(rect.Size() - view.Size(), 0.f)};
}

Vec2 ScrollArea::Normalize(const Range& range) const {
  const Vec2 way = range.at_zero - range.at_one;
  const Vec2 gone = range.at_zero - content->LocalPosition();
  // An axis with no way to go reads as left or top, which also avoids a division by zero.
  return {way.x > 0 ? gone.x / way.x : 0, way.y > 0 ? gone.y / way.y : 1};
}

Vec2 ScrollArea::NormalizedPosition() const {
  LayOutNow();
  return Normalize(Measure());
}

void ScrollArea::SetPosition(int axis, float normalized) {
  LayOutNow();
  const Range range = Measure();
  Vec2 position = content->LocalPosition();
  position[axis] = Lerp(range.at_zero[axis], range.at_one[axis], normalized);
  content->SetLocalPosition(position);
  // Otherwise a glide or unpaid debt would carry the content off again.
  Stop();
}

void ScrollArea::Stop() { velocity_ = wheel_debt_ = {}; }

float ScrollArea::PreferredHeight(float width) {
  return vertical && content ? ui::PreferredHeight(content->object(), width) : 0;
}

void ScrollArea::OnDragBegin(const Pointer& pointer) {
  if (drag_ || !content || !Live()) return;
  last_position_ = content->LocalPosition();
  drag_ = Drag{pointer.id, last_position_ - Viewport().FromScreen(pointer.position)};
}

void ScrollArea::OnDrag(const Pointer& pointer) {
  if (!drag_ || drag_->pointer != pointer.id) return;
  const Vec2 wanted = Viewport().FromScreen(pointer.position) + drag_->grip;
  const Vec2 allowed = Measure().Clamp(wanted);
  const Vec2 position = allowed + Stretched(wanted - allowed, Viewport().Size());
  // The mix keeps the present coordinate on an axis that does not scroll.
  content->SetLocalPosition(glm::mix(content->LocalPosition(), position, Axes()));
}

void ScrollArea::OnDragEnd(const Pointer& pointer) {
  if (drag_ && drag_->pointer == pointer.id) drag_.reset();
}

bool ScrollArea::OnWheel(Vec2 notches) {
  const Vec2 way = -notches * Axes() * wheel_step;
  if (!content || way == Vec2(0)) return false;
  const Range range = Measure();
  if ((range.at_zero - range.at_one) * way == Vec2(0)) return false;
  const Vec2 position = content->LocalPosition();
  // Quick turns add up, but the target stays in range: at -500 with the end at -600, a way of -180
  // leaves a debt of -100.
  wheel_debt_ = (range.Clamp(position + wheel_debt_ + way) - position) * Axes();
  velocity_ = {};
  return true;
}

void ScrollArea::OnLateFrame() {
  if (!content) return;
  LayOutNow();
  const Range range = Measure();
  const float step = Time::UnscaledStep();
  if (!drag_) {
    Glide(range, step);
  } else if (inertia && step > 0) {
    const Vec2 position = content->LocalPosition();
    const Vec2 speed = (position - std::exchange(last_position_, position)) / step;
    // At 1/60 s the old velocity keeps about 66% of the weight, which evens out jerky frames
    // before a release.
    velocity_ = Lerp(speed, velocity_, Decay(kSpeedSmoothing, step));
  }
  Announce(range);
}

void ScrollArea::Glide(const Range& range, float step) {
  const Vec2 start = content->LocalPosition();
  const Vec2 owed =
      glm::length(wheel_debt_) > kRestDistance ? wheel_debt_ * Decay(kWheelRate, step) : Vec2(0);
  // Of a debt of 180, a frame of 1/60 s pays about 47. At the rest distance or below, the whole
  // remainder is paid.
  Vec2 position = start + velocity_ * step + (std::exchange(wheel_debt_, owed) - owed);

  const Vec2 allowed = range.Clamp(position);
  for (int axis = 0; axis < 2; ++axis) {
    const float past = (position[axis] - allowed[axis]) * Axes()[axis];
    velocity_[axis] *= Decay(past == 0 ? kFriction : kEdgeFriction, step);
    if (std::abs(velocity_[axis]) < kRestSpeed) velocity_[axis] = 0;
    // Content 50 past its end comes back about 9 in 1/60 s. Within the rest distance it lands
    // exactly on the end.
    position[axis] -= std::abs(past) > kRestDistance ? past * (1 - Decay(kSpringRate, step)) : past;
  }
  // Rounding can leave the content a hair past its end, which must not keep the picture changing.
  if (glm::distance(position, start) > 1e-3f) content->SetLocalPosition(position);
}

void ScrollArea::Announce(const Range& range) {
  const Vec2 position = Normalize(range);
  if (horizontal_bar || vertical_bar) {
    const Vec2 share = Viewport().Size() / glm::max(content->Size(), 1.f);
    if (horizontal_bar) horizontal_bar->Show(0, position.x, share.x);
    if (vertical_bar) vertical_bar->Show(1, position.y, share.y);
  }
  if (std::exchange(announced_, position) != position) scrolled.Raise(position);
}

void ScrollArea::OnDisable() {
  // A drag left standing would make OnDragBegin refuse the next one and keep Glide from running.
  drag_.reset();
  Stop();
}

}  // namespace resonel::ui

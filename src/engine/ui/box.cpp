/*
 * Places boxes relative to their parents and works out their rectangles on demand. No outcome is
 * cached: sizes and matrices are found by walking up to the canvas at each call. The setters skip
 * equal values, and ask for a new layout only when a size or the rectangle around the pivot may
 * change.
 */
#include "engine/ui/box.h"

#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/visual.h"

namespace resonel::ui {

Box& Box::Fill(Insets insets) {
  SetAnchors(kBottomLeft, kTopRight);
  // Offsets count right and up, so the insets from the right and top turn negative.
  SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
  return *this;
}

Box& Box::Pin(Vec2 point, Vec2 size, Vec2 offset) {
  SetAnchors(point, point);
  SetPivot(point);
  SetSizeDelta(size);
  SetAnchoredPosition(offset);
  return *this;
}

Box& Box::Dock(Edge edge, float size, float inset) {
  const int axis = edge == Edge::Top || edge == Edge::Bottom;
  const bool upper = edge == Edge::Top || edge == Edge::Right;
  // Dock(Edge::Top, 50, 10) puts the lower side at -60 from the top edge. With a pivot of 0.5 the
  // position is -35, so the box spans 10 to 60 below the edge.
  const float lower_side = upper ? -inset - size : inset;
  SetAxis(axis, upper, lower_side + size * pivot_[axis], size);
  return *this;
}

Box& Box::CenterWidth(float width) {
  // Makes up for the pivot: at pivot 0 a width of 100 needs a position of -50 to be centred.
  SetAxis(0, 0.5f, width * (pivot_.x - 0.5f), width);
  return *this;
}

void Box::SetAxis(int axis, float anchor, float position, float size) {
  // Works on a copy, so the other axis keeps its value.
  const auto with = [axis](Vec2 vector, float value) {
    vector[axis] = value;
    return vector;
  };
  SetAnchors(with(anchor_min_, anchor), with(anchor_max_, anchor));
  SetSizeDelta(with(size_delta_, size));
  SetAnchoredPosition(with(position_, position));
}

void Box::SetAnchors(Vec2 min, Vec2 max) {
  if (min == anchor_min_ && max == anchor_max_) return;
  // The size depends only on the distance between the anchors; moving both alike needs a redraw
  // but no layout.
  if (max - min != anchor_max_ - anchor_min_) InvalidateLayout();
  anchor_min_ = min;
  anchor_max_ = max;
  RedrawIfShown(*this);
}

void Box::SetPivot(Vec2 pivot) {
  if (std::exchange(pivot_, pivot) == pivot) return;
  InvalidateLayout();
  RedrawIfShown(*this);
}

void Box::SetAnchoredPosition(Vec2 position) {
  if (std::exchange(position_, position) != position) RedrawIfShown(*this);
}

void Box::SetSizeDelta(Vec2 size_delta) {
  if (std::exchange(size_delta_, size_delta) == size_delta) return;
  InvalidateLayout();
  RedrawIfShown(*this);
}

void Box::SetOffsets(Vec2 lower, Vec2 upper) {
  SetSizeDelta(upper - lower);
  // Reads the size_delta_ set just before, so the order matters. Offsets of 10 and -10 give a
  // delta of -20 and, at pivot 0.5, a position of 0.
  SetAnchoredPosition(lower + size_delta_ * pivot_);
}

Box* Box::Parent() const {
  const Object* above = object().parent();
  return above ? above->GetAbove<Box>() : nullptr;
}

Rect Box::ParentRect() const {
  if (const Box* parent = Parent()) return parent->LocalRect();
  // A box with no box above it takes the canvas's area as its parent.
  const Canvas* canvas = object().Get<Canvas>();
  return canvas ? canvas->Area() : Rect{};
}

Vec2 Box::AnchorPoint(const Rect& parent) const {
  // The pivot picks the point between the anchors: 0.5 between anchors 0 and 1 is the parent's
  // middle.
  return parent.Min() + parent.Size() * glm::mix(anchor_min_, anchor_max_, pivot_);
}

Rect Box::RectIn(const Rect& parent) const {
  // In a parent 200 wide, anchors 0 and 1 with a delta of -20 give 180, which runs from -90 to 90
  // at pivot 0.5.
  const Vec2 size = parent.Size() * (anchor_max_ - anchor_min_) + size_delta_;
  return {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
}

Mat4 Box::ToParent(const Rect& parent) const {
  Mat4 transform = object().LocalMatrix();
  // Replaces the object's own translation, and keeps its rotation and scale.
  transform[3] = Vec4(AnchorPoint(parent) + position_, 0, 1);
  return transform;
}

Vec2 Box::Size() const { return LocalRect().Size(); }

Rect Box::LocalRect() const { return RectIn(ParentRect()); }

Vec2 Box::LocalPosition() const { return AnchorPoint(ParentRect()) + position_; }

Mat4 Box::ToScreen() const {
  const Mat4 to_parent = ToParent(ParentRect());
  if (const Box* parent = Parent()) return parent->ToScreen() * to_parent;
  const Canvas* canvas = object().Get<Canvas>();
  return canvas ? canvas->ToScreen() * to_parent : to_parent;
}

Vec2 Box::FromScreen(Vec2 pixel) const { return glm::inverse(ToScreen()) * Vec4(pixel, 0, 1); }

Rect Box::ScreenRect() const { return render::Placement::Of(ToScreen()).Bounds(LocalRect()); }

Box& BoxOf(Object& object) {
  Box* box = object.Get<Box>();
  return box ? *box : object.Add<Box>();
}

Object& Panel(Object& parent, std::string name) {
  Object& panel = parent.AddChild(std::move(name));
  panel.Add<Box>();
  return panel;
}

}  // namespace resonel::ui

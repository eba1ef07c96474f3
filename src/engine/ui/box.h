#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/object.h"

namespace resonel::ui {

struct Insets {
  float left = 0, right = 0, top = 0, bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  static constexpr Insets Sides(float x, float y = 0) { return {x, x, y, y}; }
  Vec2 Total() const { return {left + right, top + bottom}; }
};

enum class Edge { Left, Right, Top, Bottom };

// Points of a rectangle, as anchors, pivots and alignments name them.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

// The rectangle of an object on a canvas, in canvas units. Its two anchors are fractions of the parent's
// rectangle, and its corners keep their offsets from them. A new box fills its parent.
//
// The object's own scale and rotation apply around the pivot; the object's own position is not used.
class Box final : public Component {
 public:
  // ---- Placing in one call

  Box& Fill(Insets insets = {});
  // A fixed size, with the box's `point` at `offset` from the same point of the parent.
  Box& Pin(Vec2 point, Vec2 size, Vec2 offset = {});
  // Sets one axis only: `size` thick, and `inset` inwards from that edge of the parent.
  Box& Dock(Edge edge, float size, float inset = 0);
  // Sets the horizontal axis only: `width` wide, in the parent's middle.
  Box& CenterWidth(float width);

  // ---- Placing piece by piece

  Vec2 anchor_min() const { return anchor_min_; }
  Vec2 anchor_max() const { return anchor_max_; }
  Vec2 pivot() const { return pivot_; }
  // Of the pivot, from the matching point between the anchors.
  Vec2 anchored_position() const { return position_; }
  // How much larger the box is than the span of its anchors.
  Vec2 size_delta() const { return size_delta_; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetAnchoredPosition(Vec2 position);
  void SetSizeDelta(Vec2 size_delta);

  // From the lower anchor to the lower left corner, and from the upper anchor to the upper right one.
  void SetOffsets(Vec2 lower, Vec2 upper);

  // ---- The outcome. What a layout decides is there after the frame's layout step, or after LayOutNow.

  Vec2 Size() const;
  void SetSize(Vec2 size) { SetSizeDelta(size_delta_ + (size - Size())); }
  // Around the pivot.
  Rect LocalRect() const;
  // Of the pivot, from the parent's pivot.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint(ParentRect())); }

  // Between this box's units and the screen's pixels.
  Mat4 ToScreen() const;
  Vec2 FromScreen(Vec2 pixel) const;
  Rect ScreenRect() const;

 private:
  friend class Canvas;

  Box* Parent() const;
  Rect ParentRect() const;
  Vec2 AnchorPoint(const Rect& parent) const;
  Rect RectIn(const Rect& parent) const;
  Mat4 ToParent(const Rect& parent) const;
  void SetAxis(int axis, float anchor, float position, float size);

  Vec2 anchor_min_{0}, anchor_max_{1};
  Vec2 pivot_{0.5f};
  Vec2 position_{0};
  Vec2 size_delta_{0};
};

// The object's box, which is added when it has none.
Box& BoxOf(Object& object);
// A new child with a box that fills `parent`.
Object& Panel(Object& parent, std::string name);

}  // namespace resonel::ui

#pragma once

#include <optional>
#include <vector>

#include "engine/ui/box.h"

namespace resonel::ui {

// Layout runs once a frame, and only after a change. The components here take their public fields as they
// find them then: after changing one on a screen that is already shown, call InvalidateLayout.
void InvalidateLayout();
// Brings every box up to date ahead of the frame's layout step.
void LayOutNow();

// A component that knows how much room its object would like. Widths are settled before heights.
class Measurable {
 public:
  virtual float PreferredWidth() = 0;
  virtual float PreferredHeight(float width) = 0;

 protected:
  ~Measurable() = default;
};

// A component that places the active children of its object.
class Arranger : public Component, public Measurable {
 public:
  Insets padding;
  // Where the children go when they leave room.
  Vec2 alignment = kTopLeft;

  virtual void Arrange() = 0;

 protected:
  std::vector<Object*> Items() const;
  // `corner` is the item's upper left corner, to the right of and below this object's own.
  static void Place(Object& item, Vec2 corner, Vec2 size);
};

// What its object asks of the row or column it is in, over what its other components would like.
class SizeHint final : public Component {
 public:
  std::optional<float> width, height;
  // Its share of the room that is left over along the row or column.
  float grow = 0;
  // Leaves the object where its own box puts it.
  bool ignored = false;

  Vec2 minimum() const { return minimum_; }
  void SetMinimum(Vec2 minimum);

 private:
  Vec2 minimum_{0};
};

// The object's size hint, which is added when it has none.
SizeHint& HintOf(Object& object);

float PreferredWidth(const Object& object);
float PreferredHeight(const Object& object, float width);

// Sizes its own box to what the object would like, as the content of a scroll area needs.
class FitContent final : public Component {
 public:
  bool width = false;
  bool height = true;

  void Fit();
};

}  // namespace resonel::ui

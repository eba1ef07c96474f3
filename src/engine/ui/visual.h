#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace resonel::ui {

// Something drawn in its object's box, in front of the parent's visuals and of the earlier siblings'.
class Visual : public Component {
 public:
  // Keeps pointers from what lies behind the box, as a dialog's card must.
  bool blocks_input = false;
  // Which side of the nearest mask above it shows.
  render::MaskSide mask_side = render::MaskSide::Inside;

  Color color() const { return color_; }
  void SetColor(Color color);
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }
  // Both add a tween; one that is still running is not stopped.
  Tween FadeTo(float alpha, float seconds);
  Tween TintTo(Color color, float seconds);

  const std::optional<render::Shine>& shine() const { return shine_; }
  void SetShine(std::optional<render::Shine> shine);

 protected:
  explicit Visual(Color color = kWhite) : color_(color) {}

  // `rect` is the box in its own units. The pen is set, and its tint includes `Tint()`. When what this would
  // draw changes, call RedrawIfShown.
  virtual void Draw(render::DrawList& list, const Rect& rect) = 0;
  virtual Color Tint() const { return color_; }

 private:
  friend class Canvas;

  Color color_;
  std::optional<render::Shine> shine_;
};

// Asks for a new frame, unless the component's object is inactive and so cannot be seen.
void RedrawIfShown(const Component& component);

}  // namespace resonel::ui

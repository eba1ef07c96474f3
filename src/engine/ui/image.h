#pragma once

#include "engine/ui/visual.h"

namespace resonel::ui {

// A sprite, fitted into the middle of the box, or without one a rounded rectangle: plain white unless it is
// given a shape. Its colour tints either.
class Image : public Visual {
 public:
  Image() = default;
  explicit Image(const render::Box& shape) : shape_(shape) {}
  explicit Image(render::Sprite sprite) : sprite_(std::move(sprite)) {}

  const render::Sprite& sprite() const { return sprite_; }
  void SetSprite(render::Sprite sprite);
  const render::Box& shape() const { return shape_; }
  void SetShape(const render::Box& shape);

 protected:
  void Draw(render::DrawList& list, const Rect& rect) override;

 private:
  render::Sprite sprite_;
  render::Box shape_;
};

}  // namespace resonel::ui

/*
 * Draws the sprite in its own proportions, or else the shape.
 */
#include "engine/ui/image.h"

namespace resonel::ui {

void Image::SetSprite(render::Sprite sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  RedrawIfShown(*this);
}

void Image::SetShape(const render::Box& shape) {
  if (std::exchange(shape_, shape) != shape) RedrawIfShown(*this);
}

void Image::Draw(render::DrawList& list, const Rect& rect) {
  if (!sprite_) return list.Add(rect, shape_);
  // The smaller ratio decides: a 100 by 50 sprite in a 200 by 200 box has ratios 2 and 4, and
  // covers 200 by 100.
  const Vec2 fit = rect.Size() / sprite_.size();
  const Vec2 half = sprite_.size() * std::min(fit.x, fit.y) / 2.f;
  list.Add(Rect::Between(rect.Center() - half, rect.Center() + half), sprite_);
}

}  // namespace resonel::ui

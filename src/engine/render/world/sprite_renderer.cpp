/*
 * Stores a sprite and its alpha, and asks for a redraw only when a new value differs.
 */
#include "engine/render/world/sprite_renderer.h"

#include <utility>

namespace resonel::render {

void SpriteRenderer::SetSprite(Sprite sprite) {
  if (std::exchange(sprite_, sprite) != sprite) Changed();
}

void SpriteRenderer::SetAlpha(float alpha) {
  if (std::exchange(alpha_, alpha) != alpha) Changed();
}

Vec3 SpriteRenderer::LocalSize() const {
  // A sprite 250 pixels wide spans 2.5 units; without one the size is zero.
  return sprite_ ? Vec3(sprite_.size() / kPixelsPerUnit, 0) : Vec3(0);
}

}  // namespace resonel::render

/*
 * Builds a column of child tiles at creation, downwards from the object's own position, and then
 * hides the original renderer, whose sprite the tiles show.
 */
#include "sessions/scene_scripts/movement/repeat_sprite_boundary.h"

#include <algorithm>
#include <cmath>

#include "engine/render/world/sprite_renderer.h"
#include "engine/scene/object.h"

namespace resonel {

void RepeatSpriteBoundary::OnCreate() {
  sprite = object().Get<render::SpriteRenderer>();
  const float height = sprite->BoundsSize().y;
  if (height == 0) return;

  // A height of 0.3 would round to no tile at all, hence the minimum of one.
  const int tiles = std::max(1, static_cast<int>(std::nearbyint(height)));
  const float spacing = height / object().scale().y;
  for (int i = 0; i < tiles; ++i) {
    Object& tile = object().AddChild("Tile");
    // Cancels this object's own x and y scale, which the child would otherwise inherit.
    tile.SetScale(1.f / Vec3(Vec2(object().scale()), 1));
    tile.SetWorldPosition(object().WorldPosition() - Vec3(0, i * spacing, 0));
    tile.Add<render::SpriteRenderer>(sprite->sprite());
  }
  sprite->SetEnabled(false);
}

}  // namespace resonel

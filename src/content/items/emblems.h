#pragma once

#include "engine/render/sprite.h"

// The line drawings that stand for the sessions. Each describes a path around the origin, within 45 units.
namespace resonel::content::emblems {

using Drawing = void (*)(render::Painter&);

// White, on a square sheet.
render::Sprite SpriteOf(Drawing drawing);

void Sprout(render::Painter& pen);
void Jewel(render::Painter& pen);
void Flame(render::Painter& pen);
void Mountain(render::Painter& pen);
void Sun(render::Painter& pen);
void OpenCircle(render::Painter& pen);
void Crown(render::Painter& pen);
void Spiral(render::Painter& pen);
void Star(render::Painter& pen);
void Rings(render::Painter& pen);
void Eye(render::Painter& pen);
void Lotus(render::Painter& pen);
void Moon(render::Painter& pen);

}  // namespace resonel::content::emblems

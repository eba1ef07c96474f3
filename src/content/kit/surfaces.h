#pragma once

#include <string>

#include "content/theme.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/stack.h"

// The pieces that screens are made of. Each function adds one named child to `parent`. Inside a row or a
// column the child is placed for you; anywhere else, place it through ui::BoxOf.
namespace resonel::content::kit {

// A canvas that scales with the screen and takes input.
Object& Canvas(Object& parent, std::string name, int order = 0);
// The opaque backdrop of the flat scenes.
Object& NightSky(Object& parent);

// A column as wide as the content and as tall as its parent, within the margins.
Object& Page(Object& parent, std::string name, float spacing = theme::kGap);
// A padded column on a rounded surface.
Object& Card(Object& parent, std::string name, float spacing = theme::kSmallGap);
// A floating card in the middle of a dimmed parent, as tall as what it holds.
Object& Sheet(Object& parent, std::string name);
// Dims all that lies behind it.
ui::Image& Scrim(Object& parent, std::string name);

ui::Label& Label(Object& parent, std::string name, const text::Style& style, std::string text = {});
ui::Image& Icon(Object& parent, std::string name, char32_t glyph, float size, Color color = theme::kLavender);
ui::Image& Picture(Object& parent, std::string name, render::Sprite sprite, Vec2 size);
// Fills its parent, and takes no part in the parent's row or column.
ui::Image& Backing(Object& parent, std::string name, const render::Box& shape);
// A soft pool of light around the parent's middle; no part of its row or column either.
ui::Image& Glow(Object& parent, Color color, Vec2 size);
// Fixed room in a row or a column.
void Gap(Object& parent, float size);
// A hairline with a small brass diamond, to set a heading off.
Object& Ornament(Object& parent);

// ---- These change `object` itself, and return it

// This size in a row or column, and centred at this size elsewhere.
Object& Fix(Object& object, Vec2 size);
// This height in a column, never less.
Object& FixHeight(Object& object, float height);
// Takes the room that the others in its row or column leave, and gives way first.
Object& Grow(Object& object, float share = 1);

}  // namespace resonel::content::kit

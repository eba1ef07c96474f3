#pragma once

#include <span>
#include <string>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/sprite.h"

// What a component may draw from OnGui, in front of all canvases. It lasts for one frame, and costs a redraw
// only when it differs from the frame before. Rectangles are screen pixels; a lower depth lies further in
// front.
namespace resonel::render::gui {

Rect WholeScreen();
// The rectangle whose upper left corner lies `offset` to the right of and below the screen's.
Rect FromTopLeft(Vec2 offset, Vec2 size);

void DrawTexture(const Rect& rect, const Sprite& texture, Color color = kWhite, int depth = 0);

// Buttons side by side, one of them marked. Returns the one pressed in this frame, or else `selected`.
int SelectionRow(const Rect& rect, std::span<const std::string> labels, int selected, int depth = 0);

}  // namespace resonel::render::gui

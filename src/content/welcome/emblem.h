#pragma once

#include "content/art/bowl_mark.h"
#include "content/kit/surfaces.h"

namespace resonel::content {

// The bowl mark in a pool of violet light.
inline void AddEmblem(Object& parent, float size) {
  Object& emblem = kit::Fix(ui::Panel(parent, "Emblem"), Vec2(size));
  kit::Glow(emblem, theme::kViolet.WithAlpha(0.3f), Vec2(size * 1.7f));
  kit::Picture(emblem, "BowlMark", BowlMark(), Vec2(size));
}

}  // namespace resonel::content

#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace resonel::render {

class Sky;

// What the passes of one picture share. For use inside engine/render/world.
struct View {
  Mat4 to_camera;
  Mat4 projection;
  Vec2 pixels;
  const Sky& sky;
};

inline Vec4 Channels(Color color) { return {color.r, color.g, color.b, color.a}; }

// Light adds up in linear units. A square is close enough to sRGB, and a shader undoes it in one step.
inline Vec3 Linear(Color color) { return Vec3(Channels(color) * Channels(color)); }

}  // namespace resonel::render

#pragma once

#include <variant>

#include "engine/base/color.h"
#include "engine/render/sprite.h"

namespace resonel::render {

// Mirrors its surroundings in its own colour.
struct Metal {
  // Red and green tilt the surface along u and v (a half is level); less blue tarnishes it.
  Sprite relief;
  // Lets the inside of a vessel mirror itself: it is taken for a sphere around the y axis, open above `rim`.
  struct Hollow {
    float centre = 0;
    float rim = 0;
    float rim_radius = 0;
  } hollow;
};

// A convex stone around its object's origin. Light is followed through it, from facet to facet.
struct Gem {
  static constexpr int kMaxFacets = 24;

  float halo = 0;  // how far its glow reaches, in the object's units
};

// How a mesh takes the light.
struct Material {
  std::variant<Metal, Gem> finish;
  Color color = kWhite;  // its alpha fades the whole mesh
};

}  // namespace resonel::render

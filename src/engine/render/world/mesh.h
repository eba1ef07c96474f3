#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/geometry.h"

namespace resonel::render {

// A closed surface of triangles. The cross product of a triangle's first two sides points outwards.
struct Mesh {
  struct Vertex {
    Vec3 position{};
    Vec3 normal{};
    Vec2 uv{};
  };

  std::vector<Vertex> vertices;
  std::vector<uint16_t> indices;
};

// Turns `profile` (distance from the y axis, height) around that axis into a smooth surface. The profile runs
// up the outside. u goes once around, and v along the profile by length.
Mesh Lathe(std::span<const Vec2> profile, int segments);

// The smallest convex body around `points`, with flat faces.
Mesh FacetedHull(std::span<const Vec3> points);

}  // namespace resonel::render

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
    Vec3 tangent{};  // the way in which u grows
    Vec2 uv{};
  };

  std::vector<Vertex> vertices;
  std::vector<uint16_t> indices;
};

// Turns `profile` (distance from the y axis, height) around that axis into a smooth surface. The profile runs
// from the axis up the outside and back to the axis. u goes once around, and v along the profile by length.
Mesh Lathe(std::span<const Vec2> profile, int segments);

// The smallest convex body around a few dozen `points`, with flat faces.
Mesh FacetedHull(std::span<const Vec3> points);

// The planes of a mesh's faces, each once: the outward normal, and the distance from the origin along it.
std::vector<Vec4> FacetsOf(const Mesh& mesh);

}  // namespace resonel::render

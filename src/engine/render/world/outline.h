#pragma once

#include <vector>

#include "engine/render/world/mesh.h"

namespace resonel::render {

// Anti-aliases a mesh with a fringe: a strip one pixel wide along its silhouette, which fades outwards. On a
// software renderer that costs a small part of what multisampling would.
class Outline {
 public:
  struct Vertex {
    Mesh::Vertex surface;
    Vec2 shift{};  // in pixels; the outer side of the strip has one, and is transparent
  };

  // `mesh` must outlive the outline.
  explicit Outline(const Mesh& mesh);

  // The fringe's triangles. `eye` is in the mesh's space, and `to_pixels` leads from there to the screen.
  std::vector<Vertex> Fringe(Vec3 eye, const Mat4& to_pixels) const;

 private:
  // One triangle's view of an edge, in that triangle's own direction.
  struct Side {
    uint32_t face;
    uint16_t from, to;
  };

  const Mesh& mesh_;
  std::vector<Vec4> faces_;
  std::vector<std::pair<Side, Side>> edges_;
};

}  // namespace resonel::render

/*
 * Finds a mesh's silhouette from a given eye point and builds a thin strip of triangles along it.
 * The constructor does the work that does not depend on the view: it stores a plane for each face
 * and pairs the two sides of each shared edge. Fringe then only tests which planes face the eye
 * and emits a strip where the two sides of an edge disagree. Both index the same mesh, so its
 * vertices and indices must not change after construction.
 */
#include "engine/render/world/outline.h"

#include <array>
#include <map>

namespace resonel::render {
namespace {

constexpr float kFringePixels = 1.1f;

// For each vertex, the first one at the same place.
std::vector<uint16_t> Weld(const Mesh& mesh) {
  std::map<std::array<float, 3>, uint16_t> first_at;
  std::vector<uint16_t> welded;
  for (const Mesh::Vertex& vertex : mesh.vertices) {
    const Vec3 at = vertex.position;
    // try_emplace keeps the entry that is already there, so a later duplicate gets the earlier
    // index: if vertices 2 and 7 coincide, both map to 2. Without this, edges split by differing
    // normals or uvs would find no partner.
    welded.push_back(first_at.try_emplace({at.x, at.y, at.z}, welded.size()).first->second);
  }
  return welded;
}

}  // namespace

Outline::Outline(const Mesh& mesh) : mesh_(mesh) {
  const std::vector<uint16_t> welded = Weld(mesh);
  std::map<std::pair<uint16_t, uint16_t>, Side> unmatched;
  for (uint32_t face = 0; face < mesh.indices.size() / 3; ++face) {
    const uint16_t* corners = &mesh.indices[face * 3];
    const auto position = [&](int corner) { return mesh.vertices[corners[corner]].position; };
    const Vec3 normal = glm::cross(position(1) - position(0), position(2) - position(0));
    faces_.emplace_back(normal, glm::dot(normal, position(0)));

    for (int corner = 0; corner < 3; ++corner) {
      const Side side{face, corners[corner], corners[(corner + 1) % 3]};
      // Neighbours with the same winding walk their shared edge in opposite directions, so the key
      // is looked up reversed. An edge without a partner never enters edges_ and gets no fringe.
      if (const auto opposite = unmatched.extract({welded[side.to], welded[side.from]})) {
        edges_.emplace_back(opposite.mapped(), side);
      } else {
        unmatched.emplace(std::pair(welded[side.from], welded[side.to]), side);
      }
    }
  }
}

std::vector<Outline::Vertex> Outline::Fringe(Vec3 eye, const Mat4& to_pixels) const {
  std::vector<char> seen;
  seen.reserve(faces_.size());
  // The normal's length scales both sides of the comparison alike, so it needs no normalizing.
  for (const Vec4& face : faces_) seen.push_back(glm::dot(Vec3(face), eye) > face.w);

  const auto on_screen = [&](const Mesh::Vertex& vertex) {
    const Vec4 point = to_pixels * Vec4(vertex.position, 1);
    return Vec2(point) / point.w;
  };
  std::vector<Vertex> fringe;
  for (const auto& [first, second] : edges_) {
    if (seen[first.face] == seen[second.face]) continue;
    const Side& side = seen[first.face] ? first : second;
    const Mesh::Vertex &from = mesh_.vertices[side.from], &to = mesh_.vertices[side.to];
    const Vec2 along = on_screen(to) - on_screen(from);
    // Normalizing a zero vector would give NaN, as when an edge points straight at the eye.
    if (along == Vec2(0)) continue;

    // A face that is seen runs clockwise, so its outside is on the left.
    const Vec2 shift = glm::normalize(Vec2(-along.y, along.x)) * kFringePixels;
    // Both triangles run clockwise like the seen faces, so culling keeps them.
    fringe.insert(fringe.end(), {{from}, {from, shift}, {to}, {to}, {from, shift}, {to, shift}});
  }
  return fringe;
}

}  // namespace resonel::render

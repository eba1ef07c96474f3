/*
 * Builds triangle meshes in two ways, and reads the planes of their faces back. Lathe lays a ring
 * of vertices for each point of a profile and joins neighbouring rings. FacetedHull tries every
 * triple of points for planes that bound them all, then adds one flat polygon per plane. A plane
 * is a Vec4 here: the unit normal, then the distance from the origin along it.
 */
#include "engine/render/world/mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace resonel::render {
namespace {

constexpr float kTolerance = 1e-4f;

float HeightAbove(Vec4 plane, Vec3 point) { return glm::dot(Vec3(plane), point) - plane.w; }

void AddOnce(std::vector<Vec4>& planes, Vec4 plane) {
  // A square face turns up from four triples of its corners, slightly different by rounding.
  const auto same = [&](Vec4 other) { return glm::distance(plane, other) < 10 * kTolerance; };
  if (std::ranges::none_of(planes, same)) planes.push_back(plane);
}

// Every plane through three of the points that has all the others behind it.
std::vector<Vec4> BoundingPlanes(std::span<const Vec3> points) {
  std::vector<Vec4> planes;
  for (size_t a = 0; a < points.size(); ++a) {
    for (size_t b = a + 1; b < points.size(); ++b) {
      for (size_t c = b + 1; c < points.size(); ++c) {
        const Vec3 across = glm::cross(points[b] - points[a], points[c] - points[a]);
        // Points in a line or on top of each other span no plane, and their cross product cannot
        // be normalised.
        if (glm::length(across) < kTolerance) continue;
        // The order of the points does not tell which side is out, so both are tried.
        for (const Vec3 normal : {glm::normalize(across), -glm::normalize(across)}) {
          const Vec4 plane(normal, glm::dot(normal, points[a]));
          const auto behind = [&](Vec3 point) { return HeightAbove(plane, point) < kTolerance; };
          if (std::ranges::all_of(points, behind)) AddOnce(planes, plane);
        }
      }
    }
  }
  return planes;
}

void AddFace(Mesh& mesh, Vec4 plane, std::span<const Vec3> points) {
  std::vector<Vec3> corners;
  Vec3 centre(0);
  for (const Vec3 point : points) {
    if (HeightAbove(plane, point) > -kTolerance) centre += corners.emplace_back(point);
  }
  centre /= corners.size();

  const Vec3 normal(plane);
  const Vec3 tangent = glm::normalize(corners.front() - centre);
  const Vec3 bitangent = glm::cross(normal, tangent);
  // A rising angle from tangent to bitangent runs counterclockwise around the normal, so the fan's
  // triangles face outwards. Four corners give 0 1 2 and 0 2 3.
  std::ranges::sort(corners, {}, [&](Vec3 corner) {
    return std::atan2(glm::dot(corner - centre, bitangent), glm::dot(corner - centre, tangent));
  });

  const size_t first = mesh.vertices.size();
  for (const Vec3 corner : corners) mesh.vertices.push_back({corner, normal, tangent});
  for (size_t i = 2; i < corners.size(); ++i) {
    for (const size_t index : {first, first + i - 1, first + i}) mesh.indices.push_back(index);
  }
}

// Square to the profile. A short side counts for more than a long one, as it does on a circle through the
// three points.
Vec2 ProfileNormal(std::span<const Vec2> profile, size_t i) {
  if (i == 0) return {0, -1};
  if (i + 1 == profile.size()) return {0, 1};
  const Vec2 before = profile[i] - profile[i - 1], after = profile[i + 1] - profile[i];
  // Each side counts as its direction over its length: (2, 0) and (0, 1) add up to (0.5, 1).
  // Neighbouring points must differ, or this divides by zero.
  const Vec2 along = glm::normalize(before / glm::dot(before, before) + after / glm::dot(after, after));
  return {along.y, -along.x};
}

}  // namespace

Mesh Lathe(std::span<const Vec2> profile, int segments) {
  std::vector<float> lengths{0};
  for (size_t i = 1; i < profile.size(); ++i) {
    lengths.push_back(lengths.back() + glm::distance(profile[i - 1], profile[i]));
  }

  Mesh mesh;
  const Vec3 up(0, 1, 0);
  for (size_t ring = 0; ring < profile.size(); ++ring) {
    const Vec2 point = profile[ring], normal = ProfileNormal(profile, ring);
    for (int segment = 0; segment <= segments; ++segment) {
      // The remainder puts the last vertex exactly on the first. It is a vertex of its own because
      // u is 1 there, not 0.
      const float angle = 2 * std::numbers::pi_v<float> * (segment % segments) / segments;
      const Vec3 out(std::cos(angle), 0, std::sin(angle));
      mesh.vertices.push_back(
          {.position = out * point.x + up * point.y,
           .normal = out * normal.x + up * normal.y,
           .tangent = {-out.z, 0, out.x},
           .uv = {static_cast<float>(segment) / segments, lengths[ring] / lengths.back()}});
    }
  }

  const auto add = [&](size_t a, size_t b, size_t c) {
    for (const size_t index : {a, b, c}) mesh.indices.push_back(index);
  };
  for (size_t ring = 0; ring + 1 < profile.size(); ++ring) {
    for (int segment = 0; segment < segments; ++segment) {
      // With 4 segments a ring has 5 vertices, so ring 1, segment 2 gives 7 and 12. Indices have
      // 16 bits, which limits a mesh to 65536 vertices.
      const size_t lower = ring * (segments + 1) + segment, upper = lower + segments + 1;
      // A ring on the axis is a single point, so a triangle with two corners there would have no
      // area.
      if (profile[ring].x > 0) add(lower, upper, lower + 1);
      if (profile[ring + 1].x > 0) add(lower + 1, upper, upper + 1);
    }
  }
  return mesh;
}

Mesh FacetedHull(std::span<const Vec3> points) {
  Mesh mesh;
  for (const Vec4 plane : BoundingPlanes(points)) AddFace(mesh, plane, points);
  return mesh;
}

std::vector<Vec4> FacetsOf(const Mesh& mesh) {
  std::vector<Vec4> planes;
  for (const Mesh::Vertex& vertex : mesh.vertices) {
    AddOnce(planes, Vec4(vertex.normal, glm::dot(vertex.normal, vertex.position)));
  }
  return planes;
}

}  // namespace resonel::render

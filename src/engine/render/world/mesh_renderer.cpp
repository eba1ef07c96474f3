/*
 * Measures a mesh's extent and reports changes of its alpha.
 */
#include "engine/render/world/mesh_renderer.h"

#include <limits>

#include "engine/render/world/mesh.h"

namespace resonel::render {

void MeshRenderer::SetAlpha(float alpha) {
  if (std::exchange(material_.color.a, alpha) != alpha) Changed();
}

Vec3 MeshRenderer::LocalSize() const {
  Vec3 low(std::numeric_limits<float>::max()), high = -low;
  for (const Mesh::Vertex& vertex : mesh_->vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  // Without vertices the difference is hugely negative, and this turns it into a size of zero.
  return glm::max(high - low, 0.f);
}

}  // namespace resonel::render

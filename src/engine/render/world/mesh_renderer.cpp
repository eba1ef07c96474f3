#include "engine/render/world/mesh_renderer.h"

#include "engine/scene/engine.h"

namespace resonel::render {

void MeshRenderer::SetAlpha(float alpha) {
  if (std::exchange(material_.color.a, alpha) != alpha && Live()) Engine::Current().RequestRedraw();
}

}  // namespace resonel::render

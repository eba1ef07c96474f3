#include "engine/render/world/flare_pass.h"

#include "engine/render/world/shaders.h"

namespace resonel::render {

FlarePass::FlarePass() : program_(shaders::Flare()) {}

void FlarePass::Add(const View& view, Shape shape, Vec3 centre, float radius, Color color) {
  if (color.a <= 0) return;
  const Vec2 corners[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  // As deep as the front of a ball of light, so that it does not cut into what it touches.
  const Vec4 front = view.projection * Vec4(centre - Vec3(0, 0, radius), 1);
  for (const Vec2 corner : corners) {
    Vec4 clip = view.projection * Vec4(centre + Vec3(corner * radius, 0), 1);
    clip.z = front.z / front.w * clip.w;
    vertices_.push_back({clip, Vec3(corner, shape == Shape::Star), Vec3(Channels(color)) * color.a});
  }
}

void FlarePass::Flush() {
  if (vertices_.empty()) return;
  program_.Use();
  buffer_.Upload(vertices_);
  buffer_.Draw();
  vertices_.clear();
}

}  // namespace resonel::render

#pragma once

#include <vector>

#include "engine/render/gl.h"
#include "engine/render/world/view.h"

namespace resonel::render {

// Collects points of light, and adds them to the picture in one go.
class FlarePass {
 public:
  enum class Shape { Halo, Star };

  FlarePass();

  // `centre` is in the camera's space; the colour's alpha is the brightness.
  void Add(const View& view, Shape shape, Vec3 centre, float radius, Color color);
  void Flush();

 private:
  struct Vertex {
    Vec4 clip;
    Vec3 corner_and_rays;
    Vec3 color;
  };

  gl::Program program_;
  gl::VertexBuffer buffer_{4, 3, 3};
  std::vector<Vertex> vertices_;
};

}  // namespace resonel::render

#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/world/flare_pass.h"
#include "engine/render/world/material.h"
#include "engine/render/world/outline.h"
#include "engine/render/world/view.h"

namespace resonel::render {

class MeshRenderer;

// Draws lit meshes with smooth silhouettes. It expects blending, culling and the depth test to be on.
class MeshPass {
 public:
  MeshPass();

  // `flares` draws the halos and glints of the gems.
  void Draw(const View& view, std::vector<MeshRenderer*> renderers, FlarePass& flares);

 private:
  // What is kept of a mesh while anyone shows it.
  struct Prepared {
    explicit Prepared(const Mesh& mesh);

    gl::VertexBuffer buffer{3, 3, 3, 2};
    Outline outline;
    float size = 0;            // the distance of its farthest vertex
    std::vector<Vec4> facets;  // of a gem, at a size of 1
  };

  // One mesh in one picture.
  struct Placed {
    const MeshRenderer& renderer;
    Prepared& prepared;
    Mat4 to_camera;
    Vec3 eye;               // in the mesh's space
    glm::mat3 from_camera;  // turns directions into that space

    float scale() const { return glm::length(Vec3(to_camera[0])); }
  };

  Placed Place(const View& view, const MeshRenderer& renderer);
  void DrawMetal(const View& view, const Placed& placed, const Metal& metal);
  void DrawGem(const View& view, const Placed& placed);
  void DrawLit(const gl::Program& program, const View& view, const Placed& placed);
  static void DrawGlints(const View& view, const Placed& placed, FlarePass& flares);
  static void DrawHalo(const View& view, const Placed& placed, const Gem& gem, FlarePass& flares);

  gl::Program metal_, gem_;
  gl::VertexBuffer fringe_{3, 3, 3, 2, 2};
  Sprite no_relief_;
  std::map<std::shared_ptr<const Mesh>, Prepared> prepared_;
};

}  // namespace resonel::render

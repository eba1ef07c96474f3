#pragma once

#include <map>

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"
#include "engine/render/texture_cache.h"

namespace resonel::render {

// Turns draw lists into GL calls. Each shader is compiled when the first graphic needs it.
class FlatRenderer {
 public:
  void Paint(const DrawList& list, const gl::Viewport& viewport);
  TextureCache& textures() { return textures_; }

 private:
  struct Quad;

  void Draw(Quad quad, const Box& box);
  void Draw(Quad quad, const Sprite& sprite);
  const gl::Program& ProgramFor(const DrawList::Item& item, unsigned features);

  std::map<unsigned, gl::Program> programs_;
  TextureCache textures_;
};

}  // namespace resonel::render

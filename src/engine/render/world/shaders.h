#pragma once

#include "engine/render/gl.h"

// The programs that draw the world. All write premultiplied alpha. For use inside engine/render/world.
namespace resonel::render::shaders {

gl::Program Sky();
// These two take Outline::Vertex, or Mesh::Vertex alone, and are lit in the mesh's own space.
gl::Program Metal();
gl::Program Gem();
gl::Program Flare();

}  // namespace resonel::render::shaders

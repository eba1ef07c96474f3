/*
 * Asks the OpenGL ES driver for its names and limits and gathers the answers in one value.
 */
#include "engine/render/graphics_info.h"

#include <GLES3/gl3.h>

#include "engine/render/surface.h"

namespace resonel::render {
namespace {

std::string Text(GLenum name) {
  const GLubyte* text = glGetString(name);
  // glGetString returns null on an error, and std::string cannot be built from null.
  return text ? reinterpret_cast<const char*>(text) : "";
}

int Number(GLenum name) {
  // Stays 0 when the driver rejects the name.
  GLint number = 0;
  glGetIntegerv(name, &number);
  return number;
}

}  // namespace

GraphicsInfo GraphicsInfo::Read() {
  // The queries below need a current context.
  RequireContext();
  return {.device = Text(GL_RENDERER),
          .vendor = Text(GL_VENDOR),
          .version = Text(GL_VERSION),
          .extensions = Text(GL_EXTENSIONS),
          .level = 10 * Number(GL_MAJOR_VERSION) + Number(GL_MINOR_VERSION),
          .largest_texture = Number(GL_MAX_TEXTURE_SIZE),
          .largest_cube_map = Number(GL_MAX_CUBE_MAP_TEXTURE_SIZE),
          .render_targets = Number(GL_MAX_DRAW_BUFFERS)};
}

}  // namespace resonel::render

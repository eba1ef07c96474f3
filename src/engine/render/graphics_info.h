#pragma once

#include <string>
#include <string_view>

namespace resonel::render {

// What the OpenGL ES driver tells about itself. Reading it makes a context if there is none yet.
struct GraphicsInfo {
  static GraphicsInfo Read();

  bool Has(std::string_view extension) const { return extensions.find(extension) != extensions.npos; }

  std::string device, vendor, version, extensions;
  int level = 0;  // 30 for version 3.0, 32 for 3.2
  int largest_texture = 0, largest_cube_map = 0, render_targets = 0;
};

}  // namespace resonel::render

#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/render/gl.h"
#include "engine/render/sprite.h"

namespace resonel::render {

// The textures of the sprites that were drawn lately.
class TextureCache {
 public:
  // Valid until EndFrame. `pixels` matters to vector art only.
  const gl::Texture& Get(const Sprite& sprite, glm::ivec2 pixels);
  // Releases the textures of sprites that are gone, long unseen, or shown at another size now.
  void EndFrame();

 private:
  struct Raster {
    gl::Texture texture;
    uint64_t last_used;
  };
  struct Entry {
    std::map<std::pair<int, int>, Raster> by_size;
    uint64_t last_used = 0;
  };

  std::map<std::weak_ptr<const void>, Entry, std::owner_less<>> entries_;
  uint64_t frame_ = 0;
};

}  // namespace resonel::render

#include "engine/render/texture_cache.h"

#include "engine/render/bitmap.h"

namespace resonel::render {
namespace {

// Beyond this, art is stretched rather than rasterised: every driver in use can hold such a texture.
constexpr int kLongestSide = 4096;
// Drawn frames. Long enough that a page which slides out and back in is not rasterised twice.
constexpr uint64_t kKeptFrames = 600;

}  // namespace

const gl::Texture& TextureCache::Get(const Sprite& sprite, glm::ivec2 pixels) {
  const Bitmap* bitmap = sprite.bitmap();
  pixels = bitmap ? bitmap->size() : glm::clamp(pixels, 1, kLongestSide);

  Entry& entry = entries_[sprite.source_];
  const std::pair size(pixels.x, pixels.y);
  auto raster = entry.by_size.find(size);
  if (raster == entry.by_size.end()) {
    gl::Texture texture = bitmap ? gl::Texture(*bitmap) : gl::Texture(sprite.Rasterize(pixels));
    raster = entry.by_size.emplace(size, Raster{std::move(texture), frame_}).first;
  }
  entry.last_used = raster->second.last_used = frame_;
  return raster->second.texture;
}

void TextureCache::EndFrame() {
  std::erase_if(entries_, [&](const auto& entry) {
    return entry.first.expired() || frame_ - entry.second.last_used > kKeptFrames;
  });
  for (auto& [sprite, entry] : entries_) {
    std::erase_if(entry.by_size, [newest = entry.last_used](const auto& raster) {
      return raster.second.last_used < newest;
    });
  }
  ++frame_;
}

}  // namespace resonel::render

#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace resonel::render {

// Pixels in memory, the bottom row first.
class Bitmap {
 public:
  // The colour is premultiplied by the alpha.
  struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
  };

  Bitmap() = default;
  explicit Bitmap(glm::ivec2 size, Color fill = kClear);

  glm::ivec2 size() const { return size_; }
  Pixel* data() { return pixels_.data(); }
  const Pixel* data() const { return pixels_.data(); }

  // Counted from the lower left corner. Both throw std::out_of_range outside the bitmap.
  Color At(int x, int y) const;
  void Set(int x, int y, Color color);

  bool Opaque() const;
  // Throws std::runtime_error when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

  bool operator==(const Bitmap&) const = default;

 private:
  size_t IndexOf(int x, int y) const;

  glm::ivec2 size_{};
  std::vector<Pixel> pixels_;
};

}  // namespace resonel::render

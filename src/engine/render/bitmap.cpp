/*
 * Converts between straight float colours and premultiplied bytes, and writes the pixels to a PNG
 * through cairo. The pixels lie row after row in one vector, and At, Set and SavePng all find
 * theirs through the bounds check in IndexOf.
 */
#include "engine/render/bitmap.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace resonel::render {
namespace {

constexpr float kFull = 255;

Bitmap::Pixel PixelOf(Color color) {
  const Vec4 straight = glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.f, 1.f);
  // Rounded once, after multiplying: red 1 at alpha 0.5 gives 127.5, so both bytes become 128 and
  // no colour exceeds its alpha.
  const glm::u8vec4 bytes(glm::round(Vec4(Vec3(straight) * straight.a, straight.a) * kFull));
  return {bytes.r, bytes.g, bytes.b, bytes.a};
}

}  // namespace

// A negative side counts as 0. The pixel count relies on size_ being initialised first.
Bitmap::Bitmap(glm::ivec2 size, Color fill)
    : size_(glm::max(size, 0)), pixels_(static_cast<size_t>(size_.x) * size_.y, PixelOf(fill)) {}

size_t Bitmap::IndexOf(int x, int y) const {
  if (x < 0 || y < 0 || x >= size_.x || y >= size_.y) {
    throw std::out_of_range(fmt::format("No pixel ({}, {}) in a bitmap of {} x {}", x, y, size_.x, size_.y));
  }
  return static_cast<size_t>(y) * size_.x + x;
}

Color Bitmap::At(int x, int y) const {
  const Pixel pixel = pixels_[IndexOf(x, y)];
  if (pixel.a == 0) return kClear;
  const float alpha = pixel.a;
  // Undoes the premultiplication. Faint pixels lose precision: at an alpha byte of 1, a colour
  // stored by Set comes back as 0 or 1.
  return {pixel.r / alpha, pixel.g / alpha, pixel.b / alpha, alpha / kFull};
}

void Bitmap::Set(int x, int y, Color color) { pixels_[IndexOf(x, y)] = PixelOf(color); }

bool Bitmap::Opaque() const {
  // all_of holds for no pixels at all, hence the separate test for an empty bitmap.
  return !pixels_.empty() && std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.a == kFull; });
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  std::vector<uint32_t> top_down;
  top_down.reserve(pixels_.size());
  for (int y = size_.y - 1; y >= 0; --y) {
    for (int x = 0; x < size_.x; ++x) {
      const Pixel pixel = pixels_[IndexOf(x, y)];
      // Cairo's ARGB32 is a premultiplied native-endian word, so shifting suits any byte order.
      top_down.push_back(uint32_t{pixel.a} << 24 | pixel.r << 16 | pixel.g << 8 | pixel.b);
    }
  }
  // The surface borrows the memory of top_down, which is declared earlier and so outlives it.
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(top_down.data()),
                                          CAIRO_FORMAT_ARGB32, size_.x, size_.y, size_.x * sizeof(uint32_t)),
      cairo_surface_destroy);
  if (const cairo_status_t status = cairo_surface_write_to_png(surface.get(), file.c_str())) {
    throw std::runtime_error(
        fmt::format("Cannot write {}: {}", file.string(), cairo_status_to_string(status)));
  }
}

}  // namespace resonel::render

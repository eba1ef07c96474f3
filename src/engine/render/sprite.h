#pragma once

#include <functional>
#include <memory>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace resonel::render {

class Bitmap;
class Painter;

// A picture that never changes; copies are cheap and share it. Making one draws nothing: vector art is
// rasterised when a frame shows it, at the size it is shown at. To change a picture, make a new sprite.
class Sprite {
 public:
  using Art = std::function<void(Painter&)>;

  // No picture.
  Sprite() = default;

  // `art` paints a sheet of `size` units. It may run at any later time, and often: let it capture values
  // only.
  static Sprite Vector(Vec2 size, Art art);
  // A white glyph of the icon font on a square sheet; tint it to give it a colour.
  static Sprite Icon(char32_t glyph);
  static Sprite Pixels(Bitmap bitmap);
  static Sprite Solid(Color color);

  explicit operator bool() const { return source_ != nullptr; }
  // The sheet's units, or the bitmap's pixels.
  Vec2 size() const;
  // True when it is known to hide all that lies behind it.
  bool Opaque() const;
  // The pixels of a sprite that was made of them; null for vector art.
  const Bitmap* bitmap() const;
  // Vector art is stretched to `pixels`; a bitmap comes back as it is.
  Bitmap Rasterize(glm::ivec2 pixels) const;

  // True for copies of the same sprite.
  bool operator==(const Sprite&) const = default;

 private:
  friend class TextureCache;
  struct Source;

  std::shared_ptr<const Source> source_;
};

}  // namespace resonel::render

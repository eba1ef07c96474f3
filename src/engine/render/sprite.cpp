/*
 * Keeps a picture as either a drawing function or finished pixels behind a shared pointer. Copies
 * share that source, which is not modified once made, and Rasterize turns it into a bitmap on
 * request.
 */
#include "engine/render/sprite.h"

#include "engine/render/bitmap.h"
#include "engine/render/painter.h"

namespace resonel::render {
namespace {

// The grid that the icon font is drawn on.
constexpr float kIconSheet = 24;

}  // namespace

// A non-empty `art` marks vector art, whose `bitmap` goes unused and whose `opaque` stays false.
struct Sprite::Source {
  Vec2 size;
  Art art;
  Bitmap bitmap;
  bool opaque = false;
};

Sprite Sprite::Vector(Vec2 size, Art art) {
  Sprite sprite;
  sprite.source_ = std::make_shared<Source>(Source{size, std::move(art)});
  return sprite;
}

Sprite Sprite::Icon(char32_t glyph) {
  return Vector(Vec2(kIconSheet), [glyph](Painter& painter) {
    painter.Icon(glyph, Vec2(kIconSheet / 2), kIconSheet).Fill(kWhite);
  });
}

Sprite Sprite::Pixels(Bitmap bitmap) {
  const Vec2 size(bitmap.size());
  // Size and opacity are read before the bitmap is moved away below.
  const bool opaque = bitmap.Opaque();
  Sprite sprite;
  sprite.source_ = std::make_shared<Source>(Source{size, nullptr, std::move(bitmap), opaque});
  return sprite;
}

// One pixel is enough, since a sprite is stretched over its rectangle.
Sprite Sprite::Solid(Color color) { return Pixels(Bitmap({1, 1}, color)); }

Vec2 Sprite::size() const { return source_ ? source_->size : Vec2(0); }

bool Sprite::Opaque() const { return source_ && source_->opaque; }

const Bitmap* Sprite::bitmap() const { return source_ && !source_->art ? &source_->bitmap : nullptr; }

Bitmap Sprite::Rasterize(glm::ivec2 pixels) const {
  // Without a picture the result still has the size that was asked for.
  if (!source_) return Bitmap(pixels);
  return source_->art ? Painter::Rasterize(source_->size, pixels, source_->art) : source_->bitmap;
}

}  // namespace resonel::render

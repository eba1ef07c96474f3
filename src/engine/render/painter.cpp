/*
 * Wraps a Cairo context in chainable calls that build a path and then paint it. Rasterize lets
 * Cairo draw straight into a bitmap's memory, runs the art on it and finally converts the pixels
 * to the bitmap's channel order. Shape methods reach the context through Path(), which drops a
 * path that was already painted, while painting and clipping keep the path and only mark it as
 * used. That mark is what lets a fill and a stroke share one shape.
 */
#include "engine/render/painter.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/text/fonts.h"

namespace resonel::render {
namespace {

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

constexpr float kFullTurn = 360;
constexpr float kQuarterTurn = 90;

// Cairo keeps a pixel as one ARGB word.
void ReorderChannels(Bitmap& bitmap) {
  // The cast comes before the product, so large bitmaps do not overflow an int.
  for (Bitmap::Pixel& pixel :
       std::span(bitmap.data(), static_cast<size_t>(bitmap.size().x) * bitmap.size().y)) {
    uint32_t word;
    std::memcpy(&word, &pixel, sizeof word);
    // Shifts work on the word's value, whatever the byte order: 0x80402010 becomes 0x40, 0x20,
    // 0x10, 0x80.
    pixel = {uint8_t(word >> 16), uint8_t(word >> 8), uint8_t(word), uint8_t(word >> 24)};
  }
}

}  // namespace

Paint Paint::Linear(Vec2 from, Vec2 to, std::vector<Stop> stops) {
  Paint paint(kClear);
  paint.kind = Kind::Linear;
  paint.from = from;
  paint.to = to;
  paint.stops = std::move(stops);
  return paint;
}

Paint Paint::Radial(Vec2 center, float radius, std::vector<Stop> stops) {
  // The radius is kept as a rim point: centre (50, 50) with radius 40 stores (90, 50), and Use()
  // measures the distance again.
  Paint paint = Linear(center, center + Vec2(radius, 0), std::move(stops));
  paint.kind = Kind::Radial;
  return paint;
}

Bitmap Painter::Rasterize(Vec2 size, glm::ivec2 pixels, const std::function<void(Painter&)>& art) {
  Bitmap bitmap(pixels);
  // Also keeps the division by `size` below away from zero.
  if (pixels.x <= 0 || pixels.y <= 0 || size.x <= 0 || size.y <= 0) return bitmap;

  // The bitmap's first row is its lowest, so Cairo's y runs upwards without a flip.
  const Owned<cairo_surface_t> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.data()),
                                          CAIRO_FORMAT_ARGB32, pixels.x, pixels.y,
                                          pixels.x * sizeof(Bitmap::Pixel)),
      cairo_surface_destroy);
  const Owned<cairo_t> context(cairo_create(surface.get()), cairo_destroy);
  cairo_set_line_cap(context.get(), CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(context.get(), CAIRO_LINE_JOIN_ROUND);

  Painter painter(context.get());
  // A sheet of 24 by 24 units on 96 by 48 pixels is scaled by 4 and 2.
  art(painter.Scale(Vec2(pixels) / size));
  // Cairo may hold drawing back, so it must be flushed before the pixels are touched directly.
  cairo_surface_flush(surface.get());
  ReorderChannels(bitmap);
  return bitmap;
}

cairo_t* Painter::Path() {
  // Clears the mark as it reads it, so only the first segment after painting starts afresh and the
  // following ones extend the path.
  if (std::exchange(path_used_, false)) cairo_new_path(context_);
  return context_;
}

Painter& Painter::MoveTo(Vec2 point) {
  cairo_move_to(Path(), point.x, point.y);
  return *this;
}

Painter& Painter::LineTo(Vec2 point) {
  cairo_line_to(Path(), point.x, point.y);
  return *this;
}

Painter& Painter::CurveTo(Vec2 first_control, Vec2 second_control, Vec2 end) {
  cairo_curve_to(Path(), first_control.x, first_control.y, second_control.x, second_control.y, end.x, end.y);
  return *this;
}

Painter& Painter::Arc(Vec2 center, float radius, float from, float to) {
  // cairo_arc raises an end angle below the start by full turns, so 90 to 0 would sweep 270
  // degrees anticlockwise. The negative variant sweeps 90 clockwise.
  const auto arc = to < from ? cairo_arc_negative : cairo_arc;
  arc(Path(), center.x, center.y, radius, glm::radians(from), glm::radians(to));
  return *this;
}

Painter& Painter::Close() {
  cairo_close_path(Path());
  return *this;
}

Painter& Painter::Polygon(std::span<const Vec2> corners) {
  // Without a current point the first LineTo acts as a MoveTo, so no line leads here from an
  // earlier shape.
  cairo_new_sub_path(Path());
  for (const Vec2 corner : corners) LineTo(corner);
  return Close();
}

Painter& Painter::Circle(Vec2 center, float radius) {
  cairo_new_sub_path(Path());
  return Arc(center, radius, 0, kFullTurn).Close();
}

Painter& Painter::Ellipse(Vec2 center, Vec2 radii) {
  // A factor of zero would put the Cairo context into an error state that it does not leave.
  if (radii.x <= 0 || radii.y <= 0) return *this;
  // Points are transformed as they enter the path and Restore leaves the path alone, so the
  // ellipse stays while a later stroke keeps an even width.
  return Save().Translate(center).Scale(radii).Circle({0, 0}, 1).Restore();
}

Painter& Painter::Rectangle(const Rect& rect, float corner_radius) {
  // Corners cannot exceed half of the shorter side: 100 by 20 with a radius of 30 gets 10.
  const float radius = std::min({corner_radius, rect.width / 2, rect.height / 2});
  const Vec2 low = rect.Min() + radius, high = rect.Max() - radius;
  cairo_new_sub_path(Path());
  float angle = 0;
  // Anticlockwise from the upper right corner, a quarter turn each. Cairo joins the arcs with
  // lines, which become the sides.
  for (const Vec2 center : {high, Vec2(low.x, high.y), low, Vec2(high.x, low.y)}) {
    Arc(center, radius, angle, angle + kQuarterTurn);
    angle += kQuarterTurn;
  }
  return Close();
}

Painter& Painter::Icon(char32_t glyph, Vec2 center, float size) {
  if (size <= 0) return *this;
  Save().Translate(center).Scale({size, -size});
  text::TraceIcon(Path(), glyph);
  return Restore();
}

void Painter::Use(const Paint& paint) {
  // Set here for Fill, Stroke and Erase alike, so that the next shape begins a new path.
  path_used_ = true;
  if (paint.kind == Paint::Kind::Flat) {
    const Color color = paint.stops.front().color;
    cairo_set_source_rgba(context_, color.r, color.g, color.b, color.a);
    return;
  }
  const Vec2 from = paint.from, to = paint.to;
  const Owned<cairo_pattern_t> gradient(
      paint.kind == Paint::Kind::Linear
          ? cairo_pattern_create_linear(from.x, from.y, to.x, to.y)
          : cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, glm::distance(from, to)),
      cairo_pattern_destroy);
  for (const auto& [at, color] : paint.stops) {
    cairo_pattern_add_color_stop_rgba(gradient.get(), at, color.r, color.g, color.b, color.a);
  }
  // The context takes its own reference, so `gradient` may be released on return. The gradient's
  // coordinates are fixed by the transform in force now.
  cairo_set_source(context_, gradient.get());
}

Painter& Painter::Fill(const Paint& paint) {
  Use(paint);
  cairo_fill_preserve(context_);
  return *this;
}

Painter& Painter::Stroke(const Paint& paint, float width) {
  Use(paint);
  cairo_set_line_width(context_, width);
  cairo_stroke_preserve(context_);
  return *this;
}

Painter& Painter::Erase(const Paint& paint) {
  // Keeps what is there times one minus the paint's alpha: 0.25 leaves three quarters. The
  // operator must go back to OVER, which the other painting calls rely on.
  cairo_set_operator(context_, CAIRO_OPERATOR_DEST_OUT);
  Fill(paint);
  cairo_set_operator(context_, CAIRO_OPERATOR_OVER);
  return *this;
}

Painter& Painter::Clip() {
  // Clips only ever intersect, so a wider one needs the Restore of an earlier Save.
  path_used_ = true;
  cairo_clip_preserve(context_);
  return *this;
}

Painter& Painter::Save() {
  cairo_save(context_);
  return *this;
}

Painter& Painter::Restore() {
  cairo_restore(context_);
  return *this;
}

Painter& Painter::Translate(Vec2 offset) {
  cairo_translate(context_, offset.x, offset.y);
  return *this;
}

Painter& Painter::Scale(Vec2 factor) {
  cairo_scale(context_, factor.x, factor.y);
  return *this;
}

}  // namespace resonel::render

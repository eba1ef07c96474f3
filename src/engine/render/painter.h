#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/bitmap.h"

struct _cairo;

namespace resonel::render {

// What a shape is filled or stroked with: one colour, or a gradient in the sheet's units.
struct Paint {
  struct Stop {
    float at;  // 0 to 1
    Color color;
  };
  enum class Kind { Flat, Linear, Radial };

  Paint(Color color) : stops{{0, color}} {}
  static Paint Linear(Vec2 from, Vec2 to, std::vector<Stop> stops);
  static Paint Radial(Vec2 center, float radius, std::vector<Stop> stops);

  Kind kind = Kind::Flat;
  Vec2 from{}, to{};  // of a radial gradient: its centre, and a point on its rim
  std::vector<Stop> stops;
};

// Paints vector art, from the sheet's lower left corner with y upwards. Angles are degrees, anticlockwise
// from the x axis. Describe a path, then fill or stroke it:
//
//   painter.Circle({50, 50}, 40).Fill(Paint::Radial({50, 50}, 40, {{0, kWhite}, {1, kClear}}));
//
// Large, faint gradients belong in a Box, which is dithered.
class Painter {
 public:
  // Runs `art` on a sheet of `size` units that is stretched over `pixels`.
  static Bitmap Rasterize(Vec2 size, glm::ivec2 pixels, const std::function<void(Painter&)>& art);

  Painter& MoveTo(Vec2 point);
  Painter& LineTo(Vec2 point);
  Painter& CurveTo(Vec2 first_control, Vec2 second_control, Vec2 end);
  // Joined by a line to the path so far. Runs clockwise when `to` is less than `from`.
  Painter& Arc(Vec2 center, float radius, float from, float to);
  Painter& Close();
  Painter& Polygon(std::span<const Vec2> corners);
  Painter& Circle(Vec2 center, float radius);
  Painter& Ellipse(Vec2 center, Vec2 radii);
  Painter& Rectangle(const Rect& rect, float corner_radius = 0);
  // The outline of a glyph of the icon font, in a square with sides of `size`.
  Painter& Icon(char32_t glyph, Vec2 center, float size);

  // These use the path up; the next shape starts a new one. Several in a row work on the same path.
  Painter& Fill(const Paint& paint);
  // With round ends and joins.
  Painter& Stroke(const Paint& paint, float width);
  // Makes the inside of the path transparent again, as far as `paint` is opaque.
  Painter& Erase(const Paint& paint = kWhite);
  // Confines painting to the path, until Restore.
  Painter& Clip();

  Painter& Save();
  Painter& Restore();
  Painter& Translate(Vec2 offset);
  Painter& Scale(Vec2 factor);

  // For the text engine, which paints glyphs by itself.
  _cairo* context() const { return context_; }

 private:
  explicit Painter(_cairo* context) : context_(context) {}

  _cairo* Path();
  void Use(const Paint& paint);

  _cairo* context_;
  bool path_used_ = false;
};

}  // namespace resonel::render

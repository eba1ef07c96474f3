/*
 * Draws the emblems as paths and wraps them up as sprites. A drawing only adds lines and curves
 * around the origin, with y pointing up; SpriteOf moves that origin to the middle of the sheet and
 * strokes the finished path once. Width and colour are therefore the same in every emblem, and a
 * drawing should not stroke anything itself.
 */
#include "content/items/emblems.h"

#include <cmath>

#include "engine/render/painter.h"

namespace resonel::content::emblems {
namespace {

using render::Painter;

// From the centre to an edge is 50 units. A coordinate of 45 plus half the line width, 2.1,
// reaches 47.1, so the stroke is not cut off.
constexpr Vec2 kSheet{100, 100};
constexpr float kLineWidth = 4.2f;

Vec2 Polar(float radius, float degrees) {
  return radius * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
}

void Line(Painter& pen, std::initializer_list<Vec2> points) {
  // The list must hold at least one point, as the first is read unchecked. The loop visits that
  // point again, which adds no length. A closed outline repeats its first point at the end.
  pen.MoveTo(*points.begin());
  for (const Vec2 point : points) pen.LineTo(point);
}

// Pointed at both ends; `bulge` is a share of its length.
void Petal(Painter& pen, Vec2 base, Vec2 tip, float bulge) {
  // This is the line from base to tip turned by a quarter and scaled. From {0, -30} to {0, 36}
  // with a bulge of 0.3 it is {-19.8, 0}. The control points lie that far out, but the curve
  // itself reaches only three quarters of it, about 14.9 on either side.
  const Vec2 side = Vec2(base.y - tip.y, tip.x - base.x) * bulge;
  const Vec2 low = Lerp(base, tip, 0.25f), high = Lerp(base, tip, 0.7f);
  pen.MoveTo(base).CurveTo(low + side, high + side, tip).CurveTo(high - side, low - side, base).Close();
}

void Twinkle(Painter& pen, Vec2 centre, float radius) {
  pen.MoveTo(centre + Polar(radius, 0));
  for (const float from : {0, 90, 180, 270}) {
    // The control points sit at a quarter of the radius, which pulls the sides inwards between the
    // four tips. Each curve ends where the next begins, and the last one returns to the start at
    // 360 degrees.
    pen.CurveTo(centre + Polar(0.25f * radius, from + 20), centre + Polar(0.25f * radius, from + 70),
                centre + Polar(radius, from + 90));
  }
  pen.Close();
}

}  // namespace

render::Sprite SpriteOf(Drawing drawing) {
  return render::Sprite::Vector(kSheet, [drawing](Painter& pen) {
    drawing(pen.Translate(kSheet / 2.f));
    pen.Stroke(kWhite, kLineWidth);
  });
}

void Sprout(Painter& pen) {
  pen.MoveTo({-2, -38}).CurveTo({-2, -20}, {-2, -8}, {3, 4});
  Petal(pen, {3, 4}, {37, 38}, 0.36f);
  Petal(pen, {-2, -12}, {-38, 16}, 0.36f);
  Line(pen, {{-20, -38}, {16, -38}});
}

void Jewel(Painter& pen) {
  Line(pen, {{-23, 31}, {23, 31}, {41, 9}, {0, -37}, {-41, 9}, {-23, 31}});
  Line(pen, {{-41, 9}, {41, 9}});
  Line(pen, {{0, 31}, {16, 9}, {0, -37}, {-16, 9}, {0, 31}});
}

void Flame(Painter& pen) {
  pen.MoveTo({-3, 42}).CurveTo({4, 24}, {29, 14}, {29, -12}).CurveTo({29, -29}, {16, -40}, {0, -40});
  pen.CurveTo({-16, -40}, {-29, -29}, {-29, -12}).CurveTo({-29, 10}, {-3, 18}, {-3, 42});
  Petal(pen, {0, -40}, {1, -2}, 0.4f);
}

void Mountain(Painter& pen) {
  Line(pen, {{-43, -32}, {-8, 33}, {27, -32}, {-43, -32}});
  Line(pen, {{11, -2}, {20, 11}, {43, -32}, {27, -32}});
  Line(pen, {{-21, 8}, {-14, 1}, {-8, 8}, {-2, 1}, {5, 8}});
}

void Sun(Painter& pen) {
  pen.Circle({0, 0}, 19);
  // Rays start 10 units outside the disc. Even ones, such as ray 0, end at 42 and odd ones at 35,
  // so long and short alternate.
  for (int ray = 0; ray < 12; ++ray) Line(pen, {Polar(29, 30 * ray), Polar(ray % 2 ? 35 : 42, 30 * ray)});
}

void OpenCircle(Painter& pen) {
  pen.Arc({0, 0}, 38, 70, 390);
  // The outer arc leaves a gap from 30 to 70 degrees and the inner one from 200 to 250. Moving to
  // the inner arc's start first keeps a line from joining the two.
  pen.MoveTo(Polar(22, 250)).Arc({0, 0}, 22, 250, 560);
  pen.Circle({0, 0}, 5);
}

void Crown(Painter& pen) {
  Line(pen, {{-31, -20}, {-40, 21}, {-18, 4}, {0, 34}, {18, 4}, {40, 21}, {31, -20}, {-31, -20}});
  Line(pen, {{-30, -33}, {30, -33}});
}

void Spiral(Painter& pen) {
  constexpr Vec2 kEye{0, -3};
  pen.MoveTo(kEye);
  // The radius grows by 360 / 26, about 13.8, with each turn. At 1130 degrees, a little over three
  // turns, it is about 43.5, so a higher limit would soon leave the 45 units.
  for (float degrees = 0; degrees <= 1130; degrees += 5) pen.LineTo(kEye + Polar(degrees / 26, degrees));
}

void Star(Painter& pen) {
  Twinkle(pen, {0, 0}, 42);
  for (const float degrees : {45, 135, 225, 315}) Line(pen, {Polar(28, degrees), Polar(37, degrees)});
}

void Rings(Painter& pen) { pen.Circle({-15, 0}, 28).Circle({15, 0}, 28); }

void Eye(Painter& pen) {
  pen.MoveTo({-43, -7}).CurveTo({-20, 24}, {20, 24}, {43, -7}).CurveTo({20, -38}, {-20, -38}, {-43, -7});
  pen.Circle({0, -7}, 11);
  for (const float degrees : {55, 90, 125}) Line(pen, {Polar(28, degrees), Polar(38, degrees)});
}

void Lotus(Painter& pen) {
  Petal(pen, {0, -30}, {0, 36}, 0.3f);
  // Multiplying each x by -1 or 1 draws the left half and then its mirror image.
  for (const float side : {-1, 1}) {
    pen.MoveTo({12 * side, 14}).CurveTo({18 * side, 19}, {25 * side, 21}, {32 * side, 21});
    pen.CurveTo({34 * side, -6}, {22 * side, -26}, {0, -30});
    pen.MoveTo({30 * side, -3}).LineTo({44 * side, -6}).CurveTo({38 * side, -26}, {20 * side, -34}, {0, -30});
  }
}

void Moon(Painter& pen) {
  // The arc covers 250 degrees, and the curve leads back to its start at 100 degrees. This leaves
  // the crescent open to the upper right, where the twinkle sits.
  pen.Arc({0, 0}, 38, 100, 350).CurveTo({4, -24}, {-24, 4}, Polar(38, 100)).Close();
  Twinkle(pen, {22, 22}, 12);
}

}  // namespace resonel::content::emblems

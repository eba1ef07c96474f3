/*
 * Draws seven lotus symbols from a few shared shapes. ChakraSymbol moves the origin to the middle
 * of the sheet, runs the drawing chosen by index, then adds the circle and dot that all of them
 * share. Angles are in degrees, with 90 pointing up.
 */
#include "content/art/chakra_symbol.h"

#include "engine/render/painter.h"

namespace resonel::content {
namespace {

using render::Painter;

constexpr float kSheet = 100;
constexpr float kHeart = 27;  // the radius of the circle that the petals stand on
// Leaves 3 units to the edge of the sheet for the outline's own width.
constexpr float kTips = 47;
constexpr float kLine = 1.9f;
constexpr Color kWash = kWhite.WithAlpha(0.2f);

Vec2 Polar(float radius, float degrees) {
  return radius * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
}

// A ring of pointed petals, each `spread` degrees to either side of its axis.
void Petals(Painter& pen, int count, float first_axis, float spread, float base = kHeart, float tip = kTips) {
  // With the default radii these are 42 and 39. A side first runs straight out towards 42, then
  // bends in to the tip.
  const float belly = Lerp(base, tip, 0.75f), neck = Lerp(base, tip, 0.6f);
  for (int i = 0; i < count; ++i) {
    const float axis = first_axis + 360.f * i / count;
    pen.MoveTo(Polar(base, axis - spread))
        .CurveTo(Polar(belly, axis - spread), Polar(neck, axis - spread / 5), Polar(tip, axis))
        .CurveTo(Polar(neck, axis + spread / 5), Polar(belly, axis + spread), Polar(base, axis + spread))
        .Arc({}, base, axis + spread, axis - spread)
        .Close();
  }
  pen.Fill(kWash).Stroke(kWhite, kLine);
}

// Half a step to either side makes neighbours touch: 6 petals stand 60 degrees apart and spread 30
// each way.
void Lotus(Painter& pen, int petals) { Petals(pen, petals, 90, 180.f / petals); }

// Only adds to the path, so a caller can join more shapes before one stroke, as Heart does with
// two triangles. The corners lie one line width inside the heart circle.
Painter& Polygon(Painter& pen, int sides, float first_corner) {
  std::vector<Vec2> corners;
  for (int i = 0; i < sides; ++i) corners.push_back(Polar(kHeart - kLine, first_corner + 360.f * i / sides));
  return pen.Polygon(corners);
}

Painter& Triangle(Painter& pen) { return Polygon(pen, 3, -90); }

void Root(Painter& pen) {
  Petals(pen, 4, 90, 40);
  Polygon(pen, 4, 45).Stroke(kWhite, kLine);
}

void Sacral(Painter& pen) {
  Lotus(pen, 6);
  // A crescent. The outer arc ends near (17.9, 6.5), where the inner one begins, and the two are
  // furthest apart at the bottom, from -19 to -10.9.
  pen.Arc({}, 19, 160, 380).Arc({0, 7}, 17.9f, -2, -178).Close().Fill(kWash).Stroke(kWhite, kLine);
}

void Navel(Painter& pen) {
  Lotus(pen, 10);
  Triangle(pen).Stroke(kWhite, kLine);
}

void Heart(Painter& pen) {
  Lotus(pen, 12);
  Polygon(Triangle(pen), 3, 90).Stroke(kWhite, kLine);
}

void Throat(Painter& pen) {
  Lotus(pen, 16);
  Triangle(pen).Circle({}, 11).Stroke(kWhite, kLine);
}

void Forehead(Painter& pen) {
  Petals(pen, 2, 0, 42);
  pen.MoveTo({-18, 0}).CurveTo({-7, 14}, {7, 14}, {18, 0}).CurveTo({7, -14}, {-7, -14}, {-18, 0});
  pen.Close().Stroke(kWhite, kLine);
}

void Crown(Painter& pen) {
  Lotus(pen, 20);
  // A second ring inside the heart circle, from radius 9 to 23.
  Petals(pen, 10, 90, 18, 9, kHeart - 4);
}

}  // namespace

render::Sprite ChakraSymbol(int chakra) {
  constexpr std::array kDrawings{Root, Sacral, Navel, Heart, Throat, Forehead, Crown};
  // The index is checked here, when the sprite is made: at() throws unless it is 0 to 6.
  return render::Sprite::Vector(Vec2(kSheet), [drawing = kDrawings.at(chakra)](Painter& pen) {
    drawing(pen.Translate(Vec2(kSheet / 2)));
    pen.Circle({}, kHeart).Stroke(kWhite, kLine);
    pen.Circle({}, 3).Fill(kWhite);
  });
}

}  // namespace resonel::content

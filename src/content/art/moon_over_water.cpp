/*
 * Paints a crescent moon, its halo, its reflecting water and three stars. The moon must come
 * first, because its dark side is made by erasing a disc, which would also take away anything
 * painted there before.
 */
#include "content/art/moon_over_water.h"

#include "content/art/still_water.h"
#include "content/theme.h"
#include "engine/render/painter.h"

namespace resonel::content {
namespace {

using render::Paint;
using render::Painter;

constexpr float kSheet = 200;
constexpr Vec2 kMoon{100, 120};
constexpr float kMoonRadius = 46;
constexpr Vec2 kReflection{100, 30};

void PaintMoon(Painter& painter) {
  constexpr Vec2 kShadow = kMoon + Vec2(19, 13);
  // The point of the moon's edge that faces away from the shadow, about (62, 94). The gradient is
  // brightest there.
  const Vec2 lit_edge = kMoon - glm::normalize(kShadow - kMoon) * kMoonRadius;
  painter.Circle(kMoon, kMoonRadius)
      .Fill(Paint::Radial(lit_edge, 80,
                          {{0, Color::Hex(0xFFF3CF)}, {0.35f, theme::kBrassLight}, {1, theme::kBrass}}));
  // The shadow's centre is 23 units from the moon's, so the crescent is 46 + 23 - 42 = 27 wide at
  // its thickest.
  painter.Circle(kShadow, 42).Erase();
  // The rest of the disc, in earthshine.
  painter.Circle(kMoon, kMoonRadius).Fill(theme::kLavender.WithAlpha(0.07f));
}

void PaintHalo(Painter& painter) {
  for (int ring = 0; ring < 2; ++ring) {
    // Radii 60 and 76: the outer ring's top, at 196, still fits the sheet.
    const float radius = kMoonRadius + 14 + 16 * ring;
    const Color light = theme::kBrass.WithAlpha(0.5f - 0.25f * ring);
    const Paint fading = Paint::Linear(kMoon - Vec2(0, radius * 0.8f), kMoon + Vec2(0, radius),
                                       {{0, light.WithAlpha(0)}, {1, light}});
    painter.Circle(kMoon, radius).Stroke(fading, 0.55f);
  }
}

void PaintStar(Painter& painter, Vec2 place, float size) {
  painter.MoveTo(place + Vec2(0, size));
  for (const Vec2 ray : {Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0), Vec2(0, 1)}) {
    // Both control points lie in the centre, which pulls the sides inwards into thin rays. The
    // last ray ends where the path began.
    painter.CurveTo(place, place, place + ray * size);
  }
  painter.Fill(theme::kSoftWhite);
}

}  // namespace

render::Sprite MoonOverWater() {
  return render::Sprite::Vector(Vec2(kSheet), [](Painter& painter) {
    PaintMoon(painter);
    PaintHalo(painter);
    PaintStillWater(painter, kReflection);
    PaintStar(painter, {150, 168}, 7);
    PaintStar(painter, {170, 140}, 3.5f);
    PaintStar(painter, {36, 88}, 4.5f);
  });
}

}  // namespace resonel::content

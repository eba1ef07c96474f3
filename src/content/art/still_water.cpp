/*
 * Paints ripples as five flat ellipses that turn from brass to lavender and grow fainter outwards.
 */
#include "content/art/still_water.h"

#include "content/theme.h"

namespace resonel::content {

void PaintStillWater(render::Painter& painter, Vec2 centre) {
  for (int ring = 0; ring < 5; ++ring) {
    // Gives 12, 27, 46, 69 and 96, so the gaps widen from 15 to 27. At a fifth of that, the last
    // reaches 19.2 up and down, just inside StillWater's sheet.
    const float radius = 12 + ring * (13 + 2.f * ring);
    const Color light =
        Lerp(theme::kBrassLight, theme::kLavender, ring / 4.f).WithAlpha(0.85f - 0.16f * ring);
    const Vec2 reach{0, radius * 0.2f};
    const render::Paint nearer_is_brighter = render::Paint::Linear(
        centre - reach, centre + reach, {{0, light}, {1, light.WithAlpha(light.a / 5)}});
    painter.Ellipse(centre, {radius, reach.y}).Stroke(nearer_is_brighter, 0.9f - 0.08f * ring);
  }
}

render::Sprite StillWater() {
  static constexpr Vec2 kSheet{200, 40};
  return render::Sprite::Vector(kSheet,
                                [](render::Painter& painter) { PaintStillWater(painter, kSheet / 2.f); });
}

}  // namespace resonel::content

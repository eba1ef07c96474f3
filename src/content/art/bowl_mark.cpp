/*
 * Paints the emblem from back to front: rings, bowl, then crystal. The parts share one sheet of
 * 200 units, on which y grows upwards, and take their places from the rim and crystal constants.
 */
#include "content/art/bowl_mark.h"

#include "content/theme.h"
#include "engine/render/painter.h"

namespace resonel::content {
namespace {

using render::Paint;
using render::Painter;

constexpr float kSheet = 200;
constexpr Vec2 kRim{100, 72};
constexpr Vec2 kRimRadii{66, 13};
constexpr Vec2 kCrystal{100, 122};
constexpr Color kShadedBrass = Color::Hex(0x4A3018);

// The radii are 34, 51 and 68, with opacities 0.75, 0.51 and 0.27. Each arc leaves 60 degrees open
// at the bottom and is clear up to y = 94, so it fades out above the rim, whose top is at 85.
void PaintRings(Painter& painter) {
  for (int ring = 0; ring < 3; ++ring) {
    const float radius = 34 + 17 * ring;
    const Color light = theme::kBrass.WithAlpha(0.75f - 0.24f * ring);
    const Paint fading = Paint::Linear({0, kRim.y + 22}, {0, kCrystal.y + radius * 0.6f},
                                       {{0, light.WithAlpha(0)}, {1, light}});
    painter.Arc(kCrystal, radius, -60, 240).Stroke(fading, 1.3f - 0.2f * ring);
  }
}

// Leaves the outline as the current path, for the caller to fill or to clip to. It runs from the
// left end of the rim at (34, 72) down to (100, 12) and up to (166, 72).
Painter& Body(Painter& painter) {
  return painter.MoveTo(kRim - Vec2(kRimRadii.x, 0))
      .CurveTo({29, 36}, {54, 12}, {100, 12})
      .CurveTo({146, 12}, {171, 36}, kRim + Vec2(kRimRadii.x, 0))
      .Close();
}

void PaintBowl(Painter& painter) {
  // Stops are fractions of the rim's width: 0.3 lies at 34 + 0.3 * 132 = 73.6. The wall and the
  // rim's edge both have their highlight there.
  const auto across = [](std::vector<Paint::Stop> stops) {
    return Paint::Linear({kRim.x - kRimRadii.x, 0}, {kRim.x + kRimRadii.x, 0}, std::move(stops));
  };
  Body(painter)
      .Fill(across({{0, theme::kBrassDark},
                    {0.14f, theme::kBrass},
                    {0.3f, theme::kBrassLight},
                    {0.5f, theme::kBrass},
                    {0.85f, theme::kBrassDark},
                    {1, Color::Hex(0xA67C40)}}))
      .Fill(Paint::Linear({0, 52}, {0, 10},
                          {{0, theme::kDusk.WithAlpha(0)}, {1, theme::kDusk.WithAlpha(0.6f)}}));

  // Two engraved lines run round the wall.
  Body(painter.Save()).Clip();
  // The ellipses are 2 units wider than the rim on either side, so the lines reach the wall's
  // edge. The clip cuts what sticks out, and the rim painted next hides the far side.
  for (const float drop : {8.f, 11.f}) {
    painter.Ellipse(kRim - Vec2(0, drop), kRimRadii + Vec2(2, 1)).Stroke(kShadedBrass.WithAlpha(0.4f), 0.6f);
  }
  // The rim's upper half lies above the wall and would be cut off by the clip.
  painter.Restore();

  painter.Ellipse(kRim, kRimRadii)
      .Fill(across(
          {{0, kShadedBrass}, {0.35f, Color::Hex(0x6E4C22)}, {0.75f, theme::kBrass}, {1, theme::kBrassDark}}))
      .Fill(Paint::Linear({0, kRim.y + 10}, {0, kRim.y - 13},
                          {{0, kShadedBrass.WithAlpha(0)}, {1, kShadedBrass.WithAlpha(0.8f)}}))
      .Stroke(across({{0, theme::kBrass}, {0.3f, Color::Hex(0xFFF3CF)}, {1, theme::kBrass}}), 2);
}

void PaintCrystal(Painter& painter) {
  painter.Circle(kCrystal, 34)
      .Fill(Paint::Radial(kCrystal, 34,
                          {{0, theme::kViolet.WithAlpha(0.7f)}, {1, theme::kViolet.WithAlpha(0)}}));

  constexpr Vec2 kTip{0, 20}, kFoot{0, -24};
  constexpr Vec2 kGirdle[] = {{-13, 3}, {-4, 0}, {7, 0.5f}, {13, 3.5f}};
  constexpr Color kUpper[] = {Color::Hex(0xD9CCF5), Color::Hex(0xFBF8FF), Color::Hex(0xB9A7EA)};
  constexpr Color kLower[] = {Color::Hex(0xA48CE0), Color::Hex(0xCDBDF4), Color::Hex(0x7E62C6)};
  // Four girdle points make three upper and three lower facets. The first upper one joins (100,
  // 142), (87, 125) and (96, 122). The thin stroke in the facet's own colour hides the seams.
  for (int i = 0; i < 3; ++i) {
    for (const auto& [apex, color] : {std::pair{kTip, kUpper[i]}, {kFoot, kLower[i]}}) {
      const Vec2 facet[] = {kCrystal + apex, kCrystal + kGirdle[i], kCrystal + kGirdle[i + 1]};
      painter.Polygon(facet).Fill(color).Stroke(color, 0.3f);
    }
  }
}

}  // namespace

void PaintBowlMark(Painter& painter) {
  PaintRings(painter);
  PaintBowl(painter);
  PaintCrystal(painter);
}

render::Sprite BowlMark() { return render::Sprite::Vector(Vec2(kSheet), PaintBowlMark); }

}  // namespace resonel::content

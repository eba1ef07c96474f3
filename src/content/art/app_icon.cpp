/*
 * Draws the icon on a sheet of 240 units and rasterizes it at the size asked for, so its
 * proportions hold at any size.
 */
#include "content/art/app_icon.h"

#include "content/art/bowl_mark.h"
#include "content/theme.h"
#include "engine/render/painter.h"

namespace resonel::content {

render::Bitmap AppIcon(int pixels) {
  using render::Paint;
  constexpr float kSheet = 240;
  return render::Painter::Rasterize(Vec2(kSheet), glm::ivec2(pixels), [](render::Painter& painter) {
    const Color glow = theme::kViolet.WithAlpha(0.4f);
    painter.Rectangle({8, 8, kSheet - 16, kSheet - 16}, 50)
        .Fill(Paint::Linear({0, 0}, {0, kSheet}, {{0, theme::kDusk}, {1, theme::kNight}}))
        .Fill(Paint::Radial(Vec2(kSheet / 2), 110, {{0, glow}, {1, glow.WithAlpha(0)}}));
    // The mark is 200 units wide, so 20 centres it across; 22 sets it 2 above the middle.
    PaintBowlMark(painter.Translate({20, 22}));
  });
}

}  // namespace resonel::content

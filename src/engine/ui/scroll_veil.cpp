/*
 * Paints a strip of backdrop over the top or bottom of the view when content reaches beyond it.
 * The strip is as deep as the hidden part, up to a limit, so it grows in smoothly as the list
 * moves.
 */
#include "engine/ui/scroll_veil.h"

#include <algorithm>

#include "engine/ui/box.h"
#include "engine/ui/scroll_area.h"

namespace resonel::ui {
namespace {

// The strips begin this far outside, so that rounding leaves no line of the content bare.
constexpr float kOverlap = 3;

}  // namespace

void ScrollVeil::Draw(render::DrawList& list, const Rect& rect) {
  if (!area || !area->content) return;
  const Rect content = area->content->LocalRect(), view = area->Viewport().LocalRect();
  const float rise = area->content->LocalPosition().y;
  const float above = std::min(content.Max().y + rise - view.Max().y, depth);
  const float below = std::min(view.Min().y - content.Min().y - rise, depth);
  if (above > kOverlap) DrawEnd(list, rect, rect.Max().y + kOverlap, rect.Max().y - above);
  if (below > kOverlap) DrawEnd(list, rect, rect.Min().y - kOverlap, rect.Min().y + below);
}

void ScrollVeil::DrawEnd(render::DrawList& list, const Rect& rect, float edge, float inner) const {
  // The colour is taken at the edge's height on the screen, to match the backdrop there.
  const Color backdrop =
      Lerp(backdrop_bottom, backdrop_top, list.pen.placement({0, edge}).y / list.screen().y);
  const auto [low, high] = std::minmax(edge, inner);
  const auto share = [&](float y) { return Vec2(0, (y - low) / (high - low)); };
  // For a box top at 800, the edge is 803 and the strip stays opaque down to 797.
  const float opaque_until = edge + std::copysign(2 * kOverlap, inner - edge);
  list.Add(Rect::Between({rect.Min().x, low}, {rect.Max().x, high}),
           render::Box{.fill = render::Fill::Linear(backdrop, backdrop.WithAlpha(0), share(opaque_until),
                                                    share(inner))});
}

}  // namespace resonel::ui

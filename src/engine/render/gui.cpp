/*
 * Queues boxes, sprites and labels on the renderer and checks the frame's new touches for presses.
 * Nothing is painted at once: the renderer sorts the queue in its OnDraw and then empties it. A
 * caller therefore repeats its calls in every frame that should show them.
 */
#include "engine/render/gui.h"

#include <algorithm>

#include "engine/render/renderer.h"

namespace resonel::render::gui {
namespace {

constexpr float kButtonGap = 4;
constexpr Box kButton{.fill = kBlack.WithAlpha(0.6f), .radius = 6};
constexpr Box kMarkedButton{.fill = kWhite.WithAlpha(0.85f), .radius = kButton.radius};

bool PressedIn(const Rect& rect) {
  return std::ranges::any_of(Engine::Current().input().touches(), [&](const Touch& touch) {
    return touch.began && rect.Contains(touch.position);
  });
}

}  // namespace

Rect WholeScreen() { return Rect::Between({0, 0}, Engine::Current().display().size); }

Rect FromTopLeft(Vec2 offset, Vec2 size) {
  return {offset.x, WholeScreen().height - offset.y - size.y, size.x, size.y};
}

void DrawTexture(const Rect& rect, const Sprite& texture, Color color, int depth) {
  if (texture && color.a > 0) Renderer::Current().AddGuiItem({depth, rect, texture, color});
}

int SelectionRow(const Rect& rect, std::span<const std::string> labels, int selected, int depth) {
  const int count = labels.size();
  const auto button = [&](int index) {
    // Counts one gap past the last button, so that the row ends flush: a width of 296 with 3
    // labels gives a pitch of 100 and buttons of 96.
    const float pitch = (rect.width + kButtonGap) / count;
    return Rect{rect.x + index * pitch, rect.y, pitch - kButtonGap, rect.height};
  };
  // Settled before drawing, so that a press is marked in the same frame. Of two presses the higher
  // index wins.
  for (int i = 0; i < count; ++i) {
    if (PressedIn(button(i))) selected = i;
  }

  Renderer& renderer = Renderer::Current();
  for (int i = 0; i < count; ++i) {
    const bool marked = i == selected;
    renderer.AddGuiItem({depth, button(i), marked ? kMarkedButton : kButton, kWhite});
    // Added after its box, since items of equal depth keep their order.
    renderer.AddGuiItem({depth, button(i), labels[i], marked ? kBlack : kWhite});
  }
  return selected;
}

}  // namespace resonel::render::gui

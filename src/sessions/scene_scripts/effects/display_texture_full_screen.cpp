/*
 * Keeps a tint whose alpha callers step up or down, and draws the texture with it in each GUI
 * pass.
 */
#include "sessions/scene_scripts/effects/display_texture_full_screen.h"

#include <algorithm>

#include "engine/render/gui.h"

namespace resonel {

void DisplayTextureFullScreen::AlphaUp(float change) {
  if (GUIColor.a < 1) GUIColor.a += change;
}

void DisplayTextureFullScreen::AlphaDown(float change) {
  if (GUIColor.a > 0) GUIColor.a -= change;
}

void DisplayTextureFullScreen::OnGui() {
  if (!graphic.texture) return;
  const Rect rect = render::gui::FromTopLeft(graphic.offset, render::gui::WholeScreen().Size());
  // Only the drawn copy is clamped: a step of 0.2 from 0.9 stores 1.1 but draws 1.
  render::gui::DrawTexture(rect, graphic.texture, GUIColor.WithAlpha(std::clamp(GUIColor.a, 0.f, 1.f)));
}

}  // namespace resonel

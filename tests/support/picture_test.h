/*
 * Lets a test draw with a function and examine the resulting pixels. Picture installs the function
 * on the fixture's canvas and captures a frame, which the matcher and BoundsOf then inspect.
 */
#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace resonel {

// Each channel, alpha included, may be off by 3 steps of 255, about 0.012.
MATCHER_P(IsColor, expected, "") {
  constexpr float kTolerance = 3 / 255.f;
  *result_listener << fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", arg.r, arg.g, arg.b, arg.a);
  const Color off = arg - expected;
  return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) <= kTolerance;
}

// The rectangle around the pixels that pass the test; empty when none does.
inline Rect BoundsOf(const render::Bitmap& picture, const std::function<bool(Color)>& test) {
  // Starts inside out, so that the first match sets both corners.
  Vec2 low(picture.size()), high(0);
  for (int y = 0; y < picture.size().y; ++y) {
    for (int x = 0; x < picture.size().x; ++x) {
      if (!test(picture.At(x, y))) continue;
      low = glm::min(low, Vec2(x, y));
      // The far edge is exclusive: a lone pixel at (3, 4) gives (3, 4) to (4, 5).
      high = glm::max(high, Vec2(x + 1, y + 1));
    }
  }
  return Rect::Between(low, high);
}

// A bare engine with a small black screen, on which `canvas.fill` draws.
class PictureTest : public EngineTest {
 protected:
  PictureTest() {
    engine.display().size = {100, 100};
    renderer.SetCanvases(canvas);
  }

  render::Bitmap Picture(std::function<void(render::DrawList&)> fill) {
    // Stays installed until the next call.
    canvas.fill = std::move(fill);
    return renderer.Capture();
  }

  struct ScriptedCanvas : render::CanvasPass {
    void Draw(render::DrawList& list) override { fill(list); }
    std::function<void(render::DrawList&)> fill = [](render::DrawList&) {};
  } canvas;
  render::Renderer& renderer = render::Renderer::Current();
};

}  // namespace resonel

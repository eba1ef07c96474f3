/*
 * Gives tests a canvas to place boxes on by pixel rectangle, and a scripted finger to press them
 * with. Send queues one event and runs one frame, so a click spans two frames. RectOf runs a frame
 * before it measures.
 */
#pragma once

#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace resonel {

// A bare engine with one canvas of 400 x 800, whose units are pixels.
class CanvasTest : public EngineTest {
 protected:
  // The canvas member already exists here, since members are initialized before this body.
  CanvasTest() { engine.display().size = {400, 800}; }

  Object& NewCanvas(int order = 0) {
    Object& object = NewObject("Canvas");
    object.Add<ui::Canvas>().order = order;
    object.Add<ui::InputReceiver>();
    return object;
  }
  // `rect` counts from the parent's lower left corner.
  static Object& At(Object& parent, Rect rect) {
    Object& object = ui::Panel(parent, "Object");
    ui::BoxOf(object).Pin(ui::kBottomLeft, rect.Size(), rect.Min());
    return object;
  }
  Rect RectOf(Object& object) {
    Frames(1);
    return ui::BoxOf(object).ScreenRect();
  }

  void Send(InputEvent event) {
    engine.input().Push(std::move(event));
    Frames(1);
  }
  void Down(Vec2 position) { Send(PointerInput{PointerPhase::Down, position}); }
  void Move(Vec2 position) { Send(PointerInput{PointerPhase::Move, position}); }
  void Up(Vec2 position) { Send(PointerInput{PointerPhase::Up, position}); }
  void Click(Vec2 position) {
    Down(position);
    Up(position);
  }
  // Presses and moves, and keeps holding.
  void Pull(Vec2 from, Vec2 to, int frames = 10) {
    Down(from);
    // From x 0 to 100 in 10 frames, the moves land on 10, 20 and so on up to exactly 100.
    for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / frames));
  }

  Object& canvas = NewCanvas();
};

MATCHER_P(IsRect, expected, "") {
  *result_listener << fmt::format("({}, {}, {}, {})", arg.x, arg.y, arg.width, arg.height);
  // A shift counts at both corners: 0.004 pixels sum to 0.008 and match, 0.006 sum to 0.012 and do
  // not.
  return glm::distance(arg.Min(), expected.Min()) + glm::distance(arg.Max(), expected.Max()) < 0.01f;
}

}  // namespace resonel

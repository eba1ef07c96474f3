/*
 * Checks what the renderer puts on a surface, in which order, and in which frames it draws at all.
 * A blue world, a canvas callback and a GUI component are the three layers, and each test swaps
 * their contents and runs frames. Whether a frame was drawn is read from the renderer's own
 * counter, and how it looks from the pixels of an offscreen surface.
 */
#include "engine/render/gui.h"
#include "engine/render/surface.h"
#include "support/picture_test.h"

namespace resonel::render {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// Counts its draws, so a test can tell a frame that was drawn without the world from one that
// included it.
struct BlueWorld : WorldPass {
  bool Visible() const override { return true; }
  void Draw(const gl::Viewport& screen) override {
    ++draws;
    DrawList sky(screen.size);
    sky.Add(Rect::Between({0, 0}, screen.size), Box{kBlue});
    Renderer::Current().Paint(sky, screen);
  }

  int draws = 0;
};

struct GuiUser : Component {
  void OnGui() override { draw(); }

  std::function<void()> draw = [] {};
};

class Frame : public PictureTest {
 protected:
  Frame() { renderer.Attach(surface); }

  // How many of the next frames are drawn, when each is preceded by `change`.
  int DrawnOf(
      int frames, const std::function<void()>& change = [] {}) {
    // The counter runs on from earlier calls, so only the difference belongs to these frames.
    const uint64_t before = renderer.frames_drawn();
    for (int i = 0; i < frames; ++i) {
      change();
      Frames(1);
    }
    return renderer.frames_drawn() - before;
  }

  OffscreenSurface surface{{100, 100}};
  BlueWorld world;
  GuiUser& gui = NewObject().Add<GuiUser>();
  const Sprite white = Sprite::Solid(kWhite);
  const std::function<void()> request = [this] { engine.RequestRedraw(); };
};

TEST_F(Frame, ShowsTheWorldThenTheCanvasesThenTheGuiByDepth) {
  renderer.SetWorld(world);
  canvas.fill = [](DrawList& list) { list.Add({0, 0, 75, 100}, Box{kGreen}); };
  gui.draw = [&] {
    // The white patch is drawn first yet ends up above the red, because its lower depth of -1000
    // is nearer. Measured from the top left it covers y from 40 to 100, so red shows at y = 30.
    gui::DrawTexture(gui::FromTopLeft({0, 0}, {25, 60}), white, kWhite, -1000);
    gui::DrawTexture({0, 0, 50, 100}, white, kRed);
  };
  Frames(1);

  const Bitmap shown = surface.Whole().Read();
  EXPECT_THAT(shown.At(90, 50), IsColor(kBlue));
  EXPECT_THAT(shown.At(60, 50), IsColor(kGreen));
  EXPECT_THAT(shown.At(10, 30), IsColor(kRed));
  EXPECT_THAT(shown.At(10, 50), IsColor(kWhite));
  EXPECT_TRUE(renderer.Capture() == shown);
}

TEST_F(Frame, IsDrawnOnlyWhenItWouldLookDifferent) {
  float x = 0;
  canvas.fill = [&](DrawList& list) { list.Add({x, 0, 10, 10}, Box{kGreen}); };
  EXPECT_EQ(DrawnOf(5), 1);
  // A request alone makes the frame be composed again, but an unchanged result is not drawn.
  EXPECT_EQ(DrawnOf(5, request), 0);
  EXPECT_EQ(DrawnOf(5, [&] { ++x, request(); }), 5);
  EXPECT_EQ(DrawnOf(1, [&] { renderer.Invalidate(); }), 1);

  float alpha = 0.5f;
  gui.draw = [&] { gui::DrawTexture(gui::WholeScreen(), white, kRed.WithAlpha(alpha)); };
  EXPECT_EQ(DrawnOf(5), 1);
  // No request is needed here: a change in the GUI is noticed in every frame, unlike one in the
  // canvas.
  EXPECT_EQ(DrawnOf(5, [&] { alpha -= 0.01f; }), 5);
  gui.draw = [] {};
  EXPECT_EQ(DrawnOf(5), 1);
}

TEST_F(Frame, BehindAnOpaqueCoverNothingIsDrawn) {
  renderer.SetWorld(world);
  float alpha = 0.99f, x = 0;
  // Every composition moves the box, so a frame that looks at the canvas always finds a
  // difference.
  canvas.fill = [&](DrawList& list) { list.Add({++x, 0, 10, 10}, Box{kGreen}); };
  gui.draw = [&] { gui::DrawTexture(gui::WholeScreen(), white, kRed.WithAlpha(alpha)); };
  EXPECT_EQ(DrawnOf(5, request), 5);
  EXPECT_EQ(world.draws, 5);

  alpha = 1;
  // The one frame draws the cover itself. After that the canvas may move as it likes behind it,
  // and the world is not called again.
  EXPECT_EQ(DrawnOf(5, request), 1);
  EXPECT_EQ(world.draws, 5);
  EXPECT_THAT(surface.Whole().Read().At(99, 99), IsColor(kRed));

  alpha = 0;
  EXPECT_EQ(DrawnOf(5), 1);
  EXPECT_THAT(surface.Whole().Read().At(99, 99), IsColor(kBlue));
}

TEST_F(Frame, AWideSurfaceShowsAnUprightColumn) {
  OffscreenSurface wide({200, 130});
  renderer.Attach(wide);
  renderer.SetWorld(world);
  // The column is 60 pixels wide and centred, so it starts at (200 - 60) / 2 = 70. The box runs
  // from -50 to 10 in canvas units, and only the 10 inside the column may show.
  canvas.fill = [](DrawList& list) { list.Add({-50, 0, 60, 10}, Box{kGreen}); };
  Frames(1);

  const Bitmap shown = wide.Whole().Read();
  EXPECT_EQ(BoundsOf(shown, [](Color color) { return color != kBlack; }), (Rect{70, 0, 60, 130}));
  EXPECT_EQ(BoundsOf(shown, [](Color color) { return color == kGreen; }), (Rect{70, 0, 10, 10}));
}

TEST_F(Frame, ASelectionRowMarksTheButtonThatWasPressed) {
  const std::string labels[] = {"A", "B", "C"};
  int selected = 0;
  // The row returns the new choice and is given it again in the next frame; it keeps no selection
  // for the test.
  gui.draw = [&] { selected = gui::SelectionRow({5, 60, 90, 30}, labels, selected); };
  const auto press = [&](Vec2 point) {
    engine.input().Push(PointerInput{PointerPhase::Down, point});
    engine.input().Push(PointerInput{PointerPhase::Up, point});
    Frames(2);
  };

  // The row is split into three buttons of 30 pixels, and x = 80 lies in the third, 65 to 95. The
  // second press misses the row and must leave the selection as it is.
  press({80, 70});
  press({50, 20});
  EXPECT_EQ(selected, 2);
  const Bitmap shown = surface.Whole().Read();
  EXPECT_GT(shown.At(71, 75).r, 0.5f);
  EXPECT_LT(shown.At(8, 75).r, 0.5f);
}

TEST_F(PictureTest, WithoutASurfaceNothingIsComposed) {
  // This test uses the plain base fixture, which attaches no surface, so a call of the canvas
  // callback is already a failure.
  canvas.fill = [](DrawList&) { ADD_FAILURE(); };
  Frames(3);
  EXPECT_EQ(renderer.frames_drawn(), 0u);
}

}  // namespace
}  // namespace resonel::render

/*
 * Draws small canvases and reads single pixels back to see how components change what is shown.
 * PixelAt runs a frame before it captures, so changes made just before it are in the picture.
 * Places where nothing is painted are black, and half-transparent colors blend with that. The last
 * test counts frames instead of reading pixels.
 */
#include "engine/render/surface.h"
#include "engine/render/world/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/scroll_veil.h"
#include "engine/ui/shimmer.h"
#include "support/canvas_test.h"
#include "support/picture_test.h"

namespace resonel::ui {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0};

class CanvasDrawing : public CanvasTest {
 protected:
  static Image& Paint(Object& object, Color color) { return object.Add<Image>(render::Box{.fill = color}); }
  Color PixelAt(int x, int y) {
    Frames(1);
    return render::Renderer::Current().Capture().At(x, y);
  }
};

TEST_F(CanvasDrawing, GroupsMultiplyUnlessOneIgnoresItsParents) {
  canvas.Add<Group>().SetAlpha(0.5f);
  Group& inner = Paint(Panel(canvas, "Inner"), kRed).object().Add<Group>();
  inner.SetAlpha(0.5f);
  // Two groups at 0.5 leave 0.5 * 0.5 = 0.25 of the red. Without its parents the inner one leaves
  // 0.5.
  EXPECT_THAT(PixelAt(9, 9), IsColor(Color{0.25f, 0, 0}));
  inner.SetIgnoresParents(true);
  EXPECT_THAT(PixelAt(9, 9), IsColor(Color{0.5f, 0, 0}));
}

TEST_F(CanvasDrawing, ClipsAndMasksConfineWhatIsBelowThem) {
  Object& frame = At(canvas, {0, 0, 100, 100});
  Image& inside = Paint(At(frame, {0, 0, 200, 200}), kRed);
  // A destroyed clip must leave nothing cut off.
  frame.Add<Clip>().Destroy();
  EXPECT_THAT(PixelAt(150, 150), IsColor(kRed));
  Clip& clip = frame.Add<Clip>();
  EXPECT_THAT(PixelAt(150, 150), IsColor(kBlack));
  // The clip now cuts at x 100 but no longer at y 100.
  clip.vertical = false;
  EXPECT_THAT(PixelAt(50, 150), IsColor(kRed));
  EXPECT_THAT(PixelAt(150, 50), IsColor(kBlack));

  clip.SetEnabled(false);
  // A radius of 50 turns the box of 100 into a circle. The pixel (3, 3) is about 66 from its
  // center, so it is outside and shows the image only once mask_side is Outside.
  frame.Add<Image>(render::Box{.radius = 50});
  frame.Add<Mask>().shows_shape = false;
  EXPECT_THAT(PixelAt(50, 50), IsColor(kRed));
  EXPECT_THAT(PixelAt(3, 3), IsColor(kBlack));
  inside.mask_side = render::MaskSide::Outside;
  EXPECT_THAT(PixelAt(50, 50), IsColor(kBlack));
  EXPECT_THAT(PixelAt(3, 3), IsColor(kRed));
}

TEST_F(CanvasDrawing, AListFadesOnlyAtAnEndThatHasMoreBeyondIt) {
  Object& list = At(canvas, {0, 0, 100, 200});
  ScrollArea& area = list.Add<ScrollArea>();
  area.content = BoxOf(Paint(At(Panel(list, "Viewport"), {0, 0, 100, 600}), kRed).object());
  ScrollVeil& veil = Panel(list, "Veil").Add<ScrollVeil>();
  veil.area = area;
  veil.depth = 50;
  veil.backdrop_top = veil.backdrop_bottom = kGreen;

  // The content is 600 high in a list of 200. At 0 nothing lies beyond the bottom, at 1 nothing
  // beyond the top, and in between both ends fade.
  for (const float position : {0.f, 0.5f, 1.f}) {
    SCOPED_TRACE(position);
    area.SetVerticalPosition(position);
    EXPECT_THAT(PixelAt(50, 0), IsColor(position > 0 ? kGreen : kRed));
    EXPECT_THAT(PixelAt(50, 100), IsColor(kRed));
    EXPECT_THAT(PixelAt(50, 199), IsColor(position < 1 ? kGreen : kRed));
  }
  // The position is still 1, and 26 is about halfway into the bottom veil, which is 50 deep.
  EXPECT_THAT(PixelAt(50, 26), IsColor(Lerp(kRed, kGreen, 0.5f)));
}

TEST_F(CanvasDrawing, ACanvasGoesDarkWithItsCameraAndStillTakesPresses) {
  Object& front = NewCanvas(/*order=*/1);
  Paint(front, kGreen);
  Paint(canvas, kRed);
  Button& button = front.Add<Button>();
  int clicks = 0;
  button.clicked.Add(button, [&] { ++clicks; });
  auto& camera = NewObject().Add<render::Camera>(render::Camera::Subject::Canvas);
  front.Get<Canvas>()->camera = camera;
  EXPECT_THAT(PixelAt(9, 9), IsColor(kGreen));

  camera.SetEnabled(false);
  // Without its camera the front canvas isn't drawn and the red one shows, but its button still
  // gets the click.
  Click({9, 9});
  EXPECT_THAT(PixelAt(9, 9), IsColor(kRed));
  EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasDrawing, AButtonLooksPressedWhileThePointerIsOnIt) {
  Button& button = Paint(At(canvas, {0, 0, 100, 100}), kWhite).object().Add<Button>();
  button.looks.pressed = {.tint = kRed, .scale = 0.8f};
  // At a scale of 0.8 the pressed box covers 10 to 90, so the pixel under the pointer turns black.
  Down({2, 2});
  Wait(0.1);
  EXPECT_THAT(PixelAt(50, 50), IsColor(kRed));
  EXPECT_THAT(PixelAt(2, 2), IsColor(kBlack));
  Move({200, 200});
  Wait(0.3);
  EXPECT_THAT(PixelAt(2, 2), IsColor(kWhite));
}

TEST_F(CanvasDrawing, FramesAreDrawnOnlyWhileSomethingChanges) {
  render::OffscreenSurface surface(engine.display().size);
  render::Renderer& renderer = render::Renderer::Current();
  renderer.Attach(surface);
  const auto frames_in = [&](double seconds) {
    const uint64_t before = renderer.frames_drawn();
    Wait(seconds);
    return renderer.frames_drawn() - before;
  };
  Shimmer& shimmer = Paint(canvas, kRed).object().Add<Shimmer>();
  Label& label = Panel(canvas, "Text").Add<Label>("Still");
  // One frame shows everything that is new, and the rest of the second needs none.
  EXPECT_EQ(frames_in(1), 1);
  label.SetText("Changed");
  EXPECT_EQ(frames_in(1), 1);
  shimmer.Play();
  // 0.1 s at 60 frames a second. After Stop, a single frame shows the state at rest.
  EXPECT_EQ(frames_in(0.1), 6);
  shimmer.Stop();
  EXPECT_EQ(frames_in(1), 1);
}

}  // namespace
}  // namespace resonel::ui

/*
 * Sets the insets, size and orientation of the test's display and checks what the layout
 * components make of them. Rectangles are in pixels from the lower left corner of a 400 x 800
 * screen, while the safe area's margins are in canvas units. New insets are taken up in the next
 * frame.
 */
#include "screens/layout/aspect_ratio_manager.h"
#include "screens/layout/fix_aspect_ratio.h"
#include "screens/layout/notch_rect.h"
#include "screens/layout/safe_area_background.h"
#include "support/canvas_test.h"
#include "support/driver.h"

namespace resonel {
namespace {

using testing::ElementsAre;

class ScreenShape : public CanvasTest {
 protected:
  // Half a pixel to a unit.
  UISafeArea& AddSafeArea() {
    canvas.Add<ui::Scaler>().reference = {800, 1600};
    return ui::Panel(canvas, "SafeArea").Add<UISafeArea>();
  }
};

TEST_F(ScreenShape, TheSafeAreaFollowsTheNotchAndItsElementsCoverTheRest) {
  UISafeArea& safe = AddSafeArea();
  Object& background = ui::Panel(safe.object(), "Background").Add<SafeAreaBackground>().object();
  Object& notch = ui::Panel(canvas, "Notch").Add<NotchRect>().object();

  engine.display().insets = {.top = 40, .bottom = 10};
  Frames(1);
  EXPECT_THAT(RectOf(safe.object()), IsRect(Rect{0, 10, 400, 750}));
  EXPECT_THAT(RectOf(background), IsRect(Rect{0, 0, 400, 800}));
  EXPECT_THAT(RectOf(notch), IsRect(Rect{0, 760, 400, 40}));
  // Takes effect without a frame and stays on below: in landscape the left inset of 30 is cut, and
  // the right one of 20 is ignored.
  safe.SetIgnoreOpositeNotchMargin(true);
  EXPECT_THAT(RectOf(safe.object()), IsRect(Rect{0, 0, 400, 760}));

  engine.display().insets = {.left = 30, .right = 20};
  engine.display().orientation = Orientation::LandscapeLeft;
  Frames(1);
  EXPECT_THAT(RectOf(safe.object()), IsRect(Rect{30, 0, 370, 800}));
  EXPECT_THAT(RectOf(background), IsRect(Rect{0, 0, 400, 800}));
  EXPECT_THAT(RectOf(notch), IsRect(Rect{0, 0, 30, 800}));
}

TEST_F(ScreenShape, TheSafeAreaClearsTheNotchOnACanvasThatHasGrownWider) {
  UISafeArea& safe = AddSafeArea();
  // 3200 units over 800 pixels make a unit a quarter of a pixel, so the inset of 40 is 160 units.
  // Reckoned at half a pixel it would be 80, and only 20 pixels would be cleared.
  canvas.Get<ui::Scaler>()->least_height = 3200;
  engine.display().insets = {.top = 40};
  Frames(1);
  EXPECT_THAT(RectOf(safe.object()), IsRect(Rect{0, 0, 400, 760}));
}

TEST_F(ScreenShape, ANotchIsSimulatedOnlyWithTheDeveloperTools) {
  platform::Device& device = engine.Provide<platform::Device>(std::make_shared<ScriptedDevice>());
  UISafeArea& safe = AddSafeArea();
  safe.SetSimulateiPhoneX(true);
  EXPECT_EQ(safe.topMarginRectSize, 0);

  device.settings.dev_tools = true;
  Frames(1);
  // Scaled to the canvas width of 800 units: 102 gives about 72.5, and 132 about 93.9, kept
  // negative at the top.
  EXPECT_FLOAT_EQ(safe.bottomMarginRectSize, 102 * 800 / 1125.f);
  EXPECT_FLOAT_EQ(safe.topMarginRectSize, -132 * 800 / 1125.f);
}

TEST_F(ScreenShape, ASafeAreaOutsideAScaledCanvasSaysSo) {
  ui::Panel(canvas, "SafeArea").Add<UISafeArea>();
  EXPECT_THAT(log.errors,
              testing::Contains("CanvasScaler. UI Safe area must be a child of the CanvasScaler"));
}

TEST_F(ScreenShape, ALayoutIsChosenByClassAndElseByRatio) {
  ui::Box& box = ui::BoxOf(At(canvas, {}));
  // Each layout has a width of its own to give the box, so the width tells which one was applied.
  const auto layout = [&](float width) -> AspectRatio& {
    AspectRatio& arrangement = NewObject().Add<AspectRatio>();
    arrangement._layoutGroups = {{box, ui::BoxOf(At(canvas, {0, 0, width, 1}))}, {}};
    return arrangement;
  };
  AspectRatioManager& manager = NewObject().Add<AspectRatioManager>();
  manager._layout_16by9 = layout(1);
  manager._layout_widerThan = layout(2);
  manager._layout_widerThan2 = layout(3);
  manager._layout_narrowThan = layout(4);
  manager._widerThanAspectRatio = 1.9f;
  manager._widerThanAspectRatio2 = 2.1f;
  manager._narrowThanAspectRatio = 1.3f;

  // Height over width decides: 1778 is 16:9, 2.0 passes 1.9, 2.5 passes 2.1 as well and takes the
  // wider layout, 1.2 is under 1.3. 1.5 fits none, and the box keeps the zero it was reset to.
  const struct {
    int height;
    float layout;
  } cases[] = {{1778, 1}, {2000, 2}, {2500, 3}, {1200, 4}, {1500, 0}};
  for (const auto& [height, expected] : cases) {
    box.SetSizeDelta({});
    engine.display().size = {1000, height};
    manager.SetLayout();
    EXPECT_EQ(box.size_delta().x, expected) << height;
  }
  EXPECT_EQ(log.Count("Aspect Ratio: 3:2"), 1);
}

TEST_F(ScreenShape, SeveralShapeEventsMayFitOneScreen) {
  engine.display().size = {1000, 1600};
  Object& object = NewObject();
  // Inactive while the listeners are added, because the events are raised on activation.
  object.SetActive(false);
  FixAspectRatio& fix = object.Add<FixAspectRatio>();
  std::vector<std::string> raised;
  for (const auto& [event, name] :
       {std::pair{&fix._iPhone, "phone"}, {&fix._16to10, "16:10"}, {&fix._iPad, "pad"}}) {
    event->Add(log, [&raised, name = name] { raised.push_back(name); });
  }
  object.SetActive(true);
  EXPECT_THAT(raised, ElementsAre("phone", "16:10"));
}

}  // namespace
}  // namespace resonel

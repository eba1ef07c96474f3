/*
 * Places boxes, stacks and grids on a canvas 400 wide and 800 high and compares the rectangles
 * they end up with. No test runs a frame between a change and the reading, so RectOf has to give
 * the settled layout at once. As y grows upwards, the first child of a column has the highest y.
 */
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/stack.h"
#include "support/canvas_test.h"

namespace resonel::ui {
namespace {

class CanvasLayout : public CanvasTest {
 protected:
  static Object& Item(Object& parent, std::optional<float> width, std::optional<float> height,
                      float grow = 0) {
    SizeHint& hint = HintOf(Panel(parent, "Item"));
    hint.width = width;
    hint.height = height;
    hint.grow = grow;
    return hint.object();
  }
};

TEST_F(CanvasLayout, BoxesFollowTheirAnchorsWhateverThePivot) {
  for (const Vec2 pivot : {kCenter, kTopLeft, kBottomRight}) {
    Object& object = Panel(canvas, "Object");
    Box& box = BoxOf(object);
    box.SetPivot(pivot);
    box.Fill({.left = 10, .right = 20, .top = 30, .bottom = 40});
    // Width 400 - 10 - 20 = 370, height 800 - 30 - 40 = 730. Docked to the top below, y is 800 - 5
    // - 100 = 695.
    EXPECT_THAT(RectOf(object), IsRect(Rect{10, 40, 370, 730}));
    box.Dock(Edge::Top, 100, 5).CenterWidth(200);
    EXPECT_THAT(RectOf(object), IsRect(Rect{100, 695, 200, 100}));
    box.SetLocalPosition(box.LocalPosition() + Vec2(7, -5));
    EXPECT_THAT(RectOf(object), IsRect(Rect{107, 690, 200, 100}));
  }
}

TEST_F(CanvasLayout, TheScalerKeepsTheWidthUntilTheCanvasWouldGetTooLow) {
  canvas.Add<Scaler>().least_height = 1920;
  // 450 by 975 scales by 2.4 to 1080 by 2340. For 768 by 1024 a width of 1080 would give a height
  // of 1440, so the height is held at 1920 and the width grows to 1440.
  const std::pair<glm::ivec2, Vec2> cases[] = {
      {{450, 975}, {1080, 2340}}, {{360, 640}, {1080, 1920}}, {{768, 1024}, {1440, 1920}}};
  for (const auto& [screen, units] : cases) {
    engine.display().size = screen;
    EXPECT_THAT(RectOf(canvas), IsRect(Rect::Between({}, screen)));
    EXPECT_LT(glm::distance(BoxOf(canvas).Size(), units), 0.01f);
  }
}

TEST_F(CanvasLayout, AColumnSharesWhatIsLeftAndClosesGaps) {
  Object& column = Column(canvas, "Column", 10, Insets::All(20));
  Object& first = Item(column, 100, 50);
  Object& second = Item(column, {}, 0, /*grow=*/1);
  Object& third = Item(column, {}, 90, /*grow=*/2);
  EXPECT_THAT(RectOf(first), IsRect(Rect{150, 730, 100, 50}));
  // Insets take 40 of the 800, gaps 20 and fixed heights 50 + 90. The 600 left are shared 1 to 2,
  // giving 200 and 90 + 400.
  EXPECT_THAT(RectOf(second), IsRect(Rect{20, 520, 360, 200}));
  EXPECT_THAT(RectOf(third), IsRect(Rect{20, 20, 360, 490}));

  second.SetActive(false);
  // A hidden child takes its gap along: 760 - 50 - 10 = 700.
  EXPECT_THAT(RectOf(third), IsRect(Rect{20, 20, 360, 700}));
  engine.display().size = {200, 400};
  EXPECT_THAT(RectOf(third), IsRect(Rect{20, 20, 160, 300}));
}

TEST_F(CanvasLayout, InATightRowGrowersGiveWayFirstAndNobodyBelowTheirMinimum) {
  Object& row = Row(canvas, "Row");
  Object& plain = Item(row, 200, 10);
  Object& grower = Item(row, 300, 10, /*grow=*/1);
  EXPECT_FLOAT_EQ(RectOf(plain).width, 200);
  EXPECT_FLOAT_EQ(RectOf(grower).width, 200);

  HintOf(grower).SetMinimum({250, 0});
  // The items are 100 too wide together. The grower gives 50 and is then at its minimum, so the
  // plain one gives the other 50.
  EXPECT_FLOAT_EQ(RectOf(plain).width, 150);
  EXPECT_THAT(RectOf(grower), IsRect(Rect{150, 395, 250, 10}));
}

TEST_F(CanvasLayout, FittedContentGrowsWithAWrappingText) {
  Object& column = Column(canvas, "Column", 0, Insets::All(10));
  column.Add<FitContent>();
  Label& label = Panel(column, "Text").Add<Label>("Still");
  const float line = RectOf(column).height - 20;

  label.SetText("Still water runs deep under the moon");
  const float lines = (RectOf(column).height - 20) / line;
  EXPECT_GT(label.Lines().line_count(), 1);
  EXPECT_NEAR(lines, label.Lines().line_count(), 0.1f);
}

TEST_F(CanvasLayout, AGridFillsRowByRow) {
  Grid& grid = canvas.Add<Grid>();
  grid.cell = {150, 20};
  grid.spacing = {4, 2};
  for (int i = 0; i < 3; ++i) Panel(canvas, "Cell");
  // Two cells and a gap take 304 of 400 and a third would need 458, so it starts a new row at 780
  // - 2 - 20 = 758.
  EXPECT_THAT(RectOf(canvas.Child(1)), IsRect(Rect{154, 780, 150, 20}));
  EXPECT_THAT(RectOf(canvas.Child(2)), IsRect(Rect{0, 758, 150, 20}));
  EXPECT_FLOAT_EQ(PreferredHeight(canvas, 400), 42);
}

}  // namespace
}  // namespace resonel::ui

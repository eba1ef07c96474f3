/*
 * Drives a 400 by 2000 content inside a scroll area with simulated touches and wheel turns, and
 * reads the outcome from the content's anchored position. The content hangs from the top, so
 * offset 0 shows its beginning and 2000 - 800 = 1200 its end. Glides and springs take time, so the
 * tests wait before they check where the content came to rest.
 */
#include "engine/ui/scroll_area.h"

#include "engine/ui/scroll_bar.h"
#include "support/canvas_test.h"

namespace resonel::ui {
namespace {

// 2000 of content in a view of 800.
class Scrolling : public CanvasTest {
 protected:
  Scrolling() { area.content = BoxOf(Panel(canvas, "Content")).Pin(kTop, {400, 2000}); }
  float Offset() const { return area.content->anchored_position().y; }

  ScrollArea& area = canvas.Add<ScrollArea>();
};

TEST_F(Scrolling, FollowsADragAlongItsAxisAndStaysAfterARest) {
  Pull({200, 100}, {300, 400}, 30);
  // Holding still lets the speed of the drag fade; otherwise the release would start a glide past
  // 290.
  Wait(0.4);
  Up({300, 400});
  Wait(1);
  EXPECT_NEAR(Offset(), 290, 0.5f);  // the first step only crossed the threshold
  EXPECT_EQ(area.content->anchored_position().x, 0);
}

TEST_F(Scrolling, GlidesOnAfterAFlickUntilItIsCaught) {
  Pull({200, 100}, {200, 300});
  Up({200, 300});
  const float released = Offset();
  Wait(0.2);
  Down({200, 300});
  const float caught = Offset();
  Wait(0.5);
  EXPECT_GT(caught, released + 100);
  EXPECT_EQ(Offset(), caught);
}

TEST_F(Scrolling, ResistsAPullPastItsEndSpringsBackAndFallsQuiet) {
  Pull({200, 700}, {200, 300});
  EXPECT_LT(Offset(), -100);
  EXPECT_GT(Offset(), -250);
  Up({200, 300});
  Wait(1.5);
  EXPECT_NEAR(Offset(), 0, 0.01f);

  int events = 0;
  area.scrolled.Add(area, [&](Vec2) { ++events; });
  Wait(1);
  EXPECT_EQ(events, 0);
}

TEST_F(Scrolling, TheWheelStopsAtTheEndsAndPassesThroughAnAreaThatFits) {
  ScrollArea& inner = Panel(area.content->object(), "Inner").Add<ScrollArea>();
  inner.content = BoxOf(Panel(inner.object(), "Content"));
  // A notch is worth 180: -2 gives 360, -50 is held at 1200, 1 goes back to 1020 and 50 is held at
  // 0.
  const std::pair<float, float> turns[] = {{-2, 360}, {-50, 1200}, {1, 1020}, {50, 0}};
  for (const auto& [notches, offset] : turns) {
    Send(WheelInput{{200, 400}, {0, notches}});
    Wait(1);
    EXPECT_NEAR(Offset(), offset, 0.01f) << notches;
  }
}

TEST_F(Scrolling, ItsPositionIsReportedAndShownOnTheBar) {
  area.vertical_bar = Panel(canvas, "Bar").Add<ScrollBar>();
  Object& handle = Panel(area.vertical_bar->object(), "Handle");
  area.vertical_bar->handle = BoxOf(handle);
  Vec2 reported{};
  area.scrolled.Add(area, [&](Vec2 position) { reported = position; });

  area.SetVerticalPosition(0.25f);
  // The handle takes 800 / 2000 of the bar, which is 320, and stands at a quarter of the 480 left
  // over, which is 120.
  EXPECT_THAT(RectOf(handle), IsRect(Rect{0, 120, 400, 320}));
  // Position 1 is the beginning and 0 the end, so 0.25 gives (1 - 0.25) * 1200 = 900.
  EXPECT_FLOAT_EQ(Offset(), 900);
  EXPECT_FLOAT_EQ(reported.y, 0.25f);

  // Content of 500 fits the view, so the old offset of 900 is out of range and the handle has
  // nothing to show.
  area.content->SetSize({400, 500});
  Wait(1.5);
  EXPECT_NEAR(Offset(), 0, 0.01f);
  EXPECT_FALSE(handle.active());
}

}  // namespace
}  // namespace resonel::ui

/*
 * Builds scrolling views out of panels on a 400 x 800 screen, sends them scripted touches and
 * checks where they come to rest. AddArea makes a view with its stacked entries; AddPager puts a
 * horizontal pager on it, sets its fields before Initialize and collects what it reports in
 * announced and gesture. Swipe waits two seconds after the finger lifts, so results are those of a
 * settled view.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/stack.h"
#include "screens/layout/horizontal_nav_bar.h"
#include "screens/layout/horizontal_scroll_snap.h"
#include "screens/layout/scroll_position.h"
#include "screens/layout/scroll_rect_ex.h"
#include "screens/layout/set_color.h"
#include "screens/layout/vertical_scroll_snap.h"
#include "support/canvas_test.h"

namespace resonel {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using Announcement = std::tuple<int, bool, int, int>;

constexpr Vec2 kMiddle{200, 400};

// A view as large as the screen, 400 x 800.
class Pager : public CanvasTest {
 protected:
  ScrollRectEx& AddArea(Object& parent, ui::Axis axis, int entries) {
    const bool horizontal = axis == ui::Axis::Horizontal;
    Object& view = ui::Panel(parent, "View");
    Object& content = ui::Panel(view, "Content");
    content.Add<ui::Stack>(axis);
    ui::FitContent& fit = content.Add<ui::FitContent>();
    fit.width = horizontal;
    fit.height = !horizontal;
    for (int i = 0; i < entries; ++i) ui::Panel(content, "Entry");

    ScrollRectEx& area = view.Add<ScrollRectEx>();
    area.content = ui::BoxOf(content);
    area.horizontal = horizontal;
    area.vertical = !horizontal;
    return area;
  }

  HorizontalScrollSnap& AddPager(int pages, int starting_page = 0, int visible_at_once = 1) {
    auto& pager = AddArea(canvas, ui::Axis::Horizontal, pages).object().Add<HorizontalScrollSnap>();
    pager._startingPage = starting_page;
    pager.ItemsVisibleAtOnce = visible_at_once;
    pager.enableAnalytics = true;
    pager.OnPageChangeAction.Add(log, [this](auto... values) { announced.emplace_back(values...); });
    pager.OnOnboardingFirstInteraction.Add(log, [this](const std::string& name) { gesture = name; });
    pager.Initialize();
    Frames(1);
    return pager;
  }

  static Object& Content(const Component& component) { return component.object().Child(0); }

  void Swipe(Vec2 way, int frames) {
    Pull(kMiddle, kMiddle + way, frames);
    Up(kMiddle + way);
    Wait(2);
  }

  // The page, whether it has been reached, the page before, and the whole seconds spent on that
  // one.
  std::vector<Announcement> announced;
  std::string gesture;
};

TEST_F(Pager, TellsFlicksFromDragsAndAlwaysSettlesOnAPage) {
  canvas.Add<ui::Scaler>();  // a fifth of a page is 80 pixels, however many units that makes
  // Past 80 pixels the page turns even without a flick, so -90 turns and -70 falls back. 90 pixels
  // in 3 frames are as fast as 150 in 5, yet count as a drag: speed alone does not make a flick. A
  // pull beyond the first or last page returns to it.
  const struct {
    int from;
    float way;
    int frames;
    int to;
    const char* gesture;
  } cases[] = {
      {1, -150, 5, 2, "scroll_swipe"}, {1, 150, 5, 0, "scroll_swipe"}, {1, -150, 30, 2, "scroll_drag"},
      {1, -90, 3, 2, "scroll_drag"},   {1, -70, 3, 1, "scroll_drag"},  {2, -150, 5, 2, "scroll_swipe"},
      {0, 150, 30, 0, "scroll_drag"},
  };
  for (const auto& swipe : cases) {
    SCOPED_TRACE(fmt::format("{} px in {} frames from page {}", swipe.way, swipe.frames, swipe.from));
    HorizontalScrollSnap& pager = AddPager(3, swipe.from);
    Swipe({swipe.way, 0}, swipe.frames);
    EXPECT_EQ(pager.CurrentPage(), swipe.to);
    EXPECT_THAT(RectOf(Content(pager).Child(swipe.to)), IsRect(Rect{0, 0, 400, 800}));
    EXPECT_EQ(gesture, swipe.gesture);
    // Clears what settling has left, so that the frames after it show whether a resting pager
    // still asks to be drawn.
    engine.TakeRedrawRequest();
    Frames(5);
    EXPECT_FALSE(engine.TakeRedrawRequest());
    pager.object().Destroy();
  }
}

TEST_F(Pager, AnnouncesATurnAtOnceAndAgainOnArrivalWithTheTimeSpent) {
  // Time before the pager exists must not count: 1.2 and 12 seconds would make 13.
  Wait(1.2);
  HorizontalScrollSnap& pager = AddPager(3);
  Wait(12);
  pager.NextScreen();
  Wait(3);
  EXPECT_THAT(announced, ElementsAre(Announcement{1, false, 0, 12}, Announcement{1, true, 0, 12}));
  EXPECT_EQ(pager.DurationOfClosedSection(), 3);

  announced.clear();
  // There is no page 7 among three, and the two calls together announce a single turn, already
  // marked as arrived.
  pager.GoToScreen(7, /*immediate=*/true);
  pager.GoToScreen(2, /*immediate=*/true);
  Frames(1);
  EXPECT_THAT(announced, ElementsAre(Announcement{2, true, 1, 3}));
}

TEST_F(Pager, KeepsItsPageThroughAResizeAndIsOnTheFirstWithoutASize) {
  HorizontalScrollSnap& pager = AddPager(4, /*starting_page=*/2);
  for (const int width : {300, 500}) {
    engine.display().size.x = width;
    Frames(2);
    EXPECT_EQ(pager.CurrentPage(), 2);
  }
  EXPECT_THAT(RectOf(Content(pager).Child(2)), IsRect(Rect{0, 0, 500, 800}));

  ui::BoxOf(pager.object()).Pin(ui::kCenter, {});
  Frames(2);
  EXPECT_EQ(pager.CurrentPage(), 0);
}

TEST_F(Pager, CountsPagesByWhatIsVisibleAtOnceAndLinksItsScrollBar) {
  HorizontalScrollSnap& pager = AddPager(3, 0, /*visible_at_once=*/2);
  ui::ScrollBar& bar = ui::Panel(canvas, "Bar").Add<ui::ScrollBar>();
  bar.handle = ui::BoxOf(ui::Panel(bar.object(), "Handle"));
  pager.object().Get<ui::ScrollArea>()->horizontal_bar = bar;
  pager.LinkScrolbarSteps = true;
  // Three pages with two in view leave two places to stop, 0 and 1, so page 1 is the final one and
  // the bar gets two steps.
  Swipe({-150, 0}, 5);
  EXPECT_EQ(pager.CurrentPage(), 1);
  EXPECT_TRUE(pager.IsFinalScreen());
  EXPECT_EQ(bar.steps, 2);
}

TEST_F(Pager, ScrollsByItselfBackAndForthOrInCircles) {
  const struct {
    int steps;
    std::vector<int> pages;
  } cases[] = {{3, {1, 2, 1, 1}}, {0, {1, 2, 0, 1}}};
  // Pages are read 4, 7, 10 and 13 seconds after the start, one turn apart. With three steps the
  // pager turns back at the last page and then stays; with 0 it goes on from page 2 to 0.
  for (const auto& [steps, expected] : cases) {
    HorizontalScrollSnap& pager = AddPager(3);
    pager._autoScroll = true;
    pager._autoScrollPositions = steps;
    pager.AutoPlayScroll();
    Wait(1);
    for (const int page : expected) {
      Wait(3);
      EXPECT_EQ(pager.CurrentPage(), page) << steps << " steps";
    }
  }
}

TEST_F(Pager, AListOnAPageScrollsUpAndDownAndHandsOnSidewaysDrags) {
  HorizontalScrollSnap& pager = AddPager(2);
  ScrollRectEx& list = AddArea(Content(pager).Child(0), ui::Axis::Vertical, 5);
  for (Object* entry : Content(list).Children()) ui::HintOf(*entry).height = 400;
  ScrollPosition& position = list.object().Add<ScrollPosition>();
  // The place is 1 less the entry's index over the last index: entry 4 gives 0 and entry 1 gives
  // 0.75.
  position.ScrollTo(4, /*immediate=*/false);
  EXPECT_FLOAT_EQ(list.NormalizedPosition().y, 0);
  position.ScrollTo(1, /*immediate=*/false);
  EXPECT_FLOAT_EQ(list.NormalizedPosition().y, 0.75f);

  // 120 pixels sideways would be enough to turn the page, but the pull goes mostly upwards and
  // belongs to the list. That can scroll 2000 - 800 = 1200 pixels, so 200 take it from 0.75 to
  // about 0.58.
  Swipe({-120, 200}, 30);
  EXPECT_EQ(pager.CurrentPage(), 0);
  const float scrolled_to = list.NormalizedPosition().y;
  EXPECT_LT(scrolled_to, 0.7f);

  Swipe({-180, 100}, 30);
  EXPECT_EQ(pager.CurrentPage(), 1);
  EXPECT_NEAR(list.NormalizedPosition().y, scrolled_to, 0.01);
}

TEST_F(Pager, TheVerticalOneTurnsByAFlickButNotByAShortDrag) {
  auto& pager = AddArea(canvas, ui::Axis::Vertical, 3).object().Add<VerticalScrollSnap>();
  pager._startingPage = 0;
  pager.NextButton = At(canvas, {0, 0, 50, 50}).Add<ui::Button>();
  pager.Initialize();
  // 300 of 800 pixels, pulled slowly, are not enough here; half of that in 5 frames is.
  Swipe({0, 300}, 30);
  EXPECT_EQ(pager.CurrentPage(), 0);
  Swipe({0, 150}, 5);
  EXPECT_THAT(RectOf(Content(pager).Child(1)), IsRect(Rect{0, 0, 400, 800}));

  Click({25, 25});
  Wait(2);
  EXPECT_EQ(pager.CurrentPage(), 2);
  EXPECT_FALSE(pager.NextButton->object().active());
}

TEST_F(Pager, TheBarFadesItsIconsWithTheirDistance) {
  const auto alphas = [&](int sections, int page) {
    HorizontalNavBar& bar = ui::Panel(canvas, "Bar").Add<HorizontalNavBar>();
    bar.useGradientFromSelected = true;
    bar.positionYArray = {0, 0};
    for (int i = 0; i < 5; ++i) {
      Object& icon = ui::Panel(bar.object(), "Icon");
      icon.Add<ui::Image>();
      bar.setColors.emplace_back(icon.Add<SetColor>())->colors = {kWhite};
    }
    bar.InitializeIcons(sections);
    bar.UpdateBottomIcons(page);
    std::vector<float> shown;
    for (const ui::Image* icon : bar.object().GetAllBelow<ui::Image>()) shown.push_back(icon->alpha());
    return shown;
  };
  // One section leaves a single icon, at full strength although page 1 lies past it.
  EXPECT_THAT(alphas(1, 1), ElementsAre(1));
  EXPECT_THAT(log.errors, testing::IsEmpty());
  // The values fit 1.1 over the distance plus one: 0.55 beside page 2, 0.367 two away, and no more
  // than 1 on the icon itself. The mismatch in positionYArray is logged, but the icons fade all
  // the same.
  EXPECT_THAT(alphas(4, 2), ElementsAre(FloatNear(0.367f, 0.001f), 0.55f, 1, 0.55f));
  EXPECT_EQ(log.Count("positionYArray NO CORRECT DATA!"), 1);
}

}  // namespace
}  // namespace resonel

/*
 * Builds a sideways pager from a clipped scroll area, a row of pages that widens with them, and
 * the snap component that turns them. Pager has to come first; AddPage then puts panels into the
 * row, and PageIndicator comes last, because it counts the pages that exist at that moment. The
 * scroll area's content links the three: it is how the row is found again.
 */
#include "content/kit/pager.h"

#include "content/kit/controls.h"
#include "engine/ui/mask.h"
#include "screens/layout/horizontal_nav_bar.h"
#include "screens/layout/scroll_rect_ex.h"
#include "screens/layout/set_color.h"

namespace resonel::content::kit {
namespace {

constexpr int kFlickPixels = 60;
constexpr float kDot = 18;

// Works only on a pager whose scroll area already has its content set, as Pager does before it
// returns.
Object& PagesOf(const HorizontalScrollSnap& pager) {
  return pager.object().Get<ui::ScrollArea>()->content->object();
}

ui::Button& Arrow(Object& parent, std::string name, char32_t glyph, Vec2 side) {
  ui::Button& arrow = IconButton(parent, std::move(name), glyph, Face::None);
  ui::BoxOf(arrow.object()).Pin(side, Vec2(theme::kTouch));
  IconOf(arrow).SetColor(theme::kLavender);
  return arrow;
}

}  // namespace

HorizontalScrollSnap& Pager(Object& parent, std::string name) {
  Object& object = Grow(ui::Panel(parent, std::move(name)));
  object.Add<ui::Clip>().vertical = false;  // a glow may reach under the notch

  Object& pages = ui::Row(object, "Pages");
  pages.Get<ui::Stack>()->stretch = true;
  ui::FitContent& fit = pages.Add<ui::FitContent>();
  fit.width = true;
  fit.height = false;

  ScrollRectEx& area = object.Add<ScrollRectEx>();
  area.content = ui::BoxOf(pages);
  area.content->SetPivot(ui::kLeft);
  area.content->Dock(ui::Edge::Left, 0);
  area.horizontal = true;
  area.vertical = area.inertia = false;
  area.wheel_step = 0;

  HorizontalScrollSnap& pager = object.Add<HorizontalScrollSnap>();
  pager._startingPage = 0;
  pager._initializeOnEnable = true;
  pager.FastSwipeThreshold = kFlickPixels;
  return pager;
}

Object& AddPage(HorizontalScrollSnap& pager, std::string name) {
  Object& page = ui::Panel(PagesOf(pager), std::move(name));
  ui::HintOf(page).width = 0;  // the pager raises the minimum to its own width
  return page;
}

Object& PageIndicator(Object& parent, HorizontalScrollSnap& pager) {
  Object& bar = Fix(ui::Panel(parent, "PageIndicator"), {theme::kContentWidth, theme::kTouch});
  Object& dots = ui::Row(bar, "Dots", 26);
  pager.NavBottomBar = dots.Add<HorizontalNavBar>();
  // Counted once, so a page added later gets no dot, and no colour in the lists of the others.
  const size_t count = PagesOf(pager).ChildCount();
  for (size_t page = 0; page < count; ++page) {
    Object& dot = Fix(ui::Panel(dots, "Dot"), Vec2(kDot));
    dot.Add<ui::Image>(theme::kDisc);
    SetColor& light = dot.Add<SetColor>();
    // Each dot holds one colour per page, brass at its own index and faint lavender elsewhere.
    // With three pages, the middle dot holds faint, brass, faint.
    light.colors.assign(count, theme::kLavender.WithAlpha(0.35f));
    light.colors[page] = theme::kBrass;
    pager.NavBottomBar->setColors.push_back(light);
  }
  pager.PrevButton = Arrow(bar, "PreviousPage", icons::kPrevious, ui::kLeft);
  pager.NextButton = Arrow(bar, "NextPage", icons::kNext, ui::kRight);
  return bar;
}

}  // namespace resonel::content::kit

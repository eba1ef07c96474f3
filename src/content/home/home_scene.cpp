/*
 * Assembles the home scene from a pager, a bar of tabs and one HomeManager. BuildScene calls Fill,
 * which makes these three, bundles them as a Home and passes that to the builder of each page. A
 * page is known by its index, and the index comes from the order of creation: tabs and pages must
 * both be added as sleep, virtues, chakras, affirmation, or a tab would lead to the wrong page.
 */
#include "content/home/home_scene.h"

#include "content/common/scene_frame.h"
#include "content/home/affirmation_page.h"
#include "content/home/home_pages.h"
#include "content/icons.h"
#include "content/kit/controls.h"
#include "content/kit/pager.h"
#include "content/kit/surfaces.h"
#include "engine/ui/group.h"
#include "screens/layout/horizontal_nav_bar.h"
#include "screens/layout/scroll_rect_ex.h"
#include "screens/layout/set_color.h"

namespace resonel::content {
namespace {

// Sizes the colour list of each tab. With a fifth tab and no change here, AddTab would write past
// the end of that list.
constexpr int kPageCount = 4;
constexpr float kTabsHeight = 170;

ui::Button& AddTab(const Home& home, std::string name, char32_t glyph, std::string caption) {
  // The number of tabs already in the row is the index of the new one: the first finds 0, the
  // fourth 3. It must be read before the tab is added, and nothing but tabs may go into the row.
  const int page = static_cast<int>(home.tabs.ChildCount());
  Object& tab = ui::Column(home.tabs, std::move(name), 4);
  tab.Get<ui::Stack>()->alignment = ui::kCenter;
  Object& icon = kit::Icon(tab, "Icon", glyph, 60).object();
  Object& label = kit::Label(tab, "Label", theme::Sized(theme::kNote, 36), std::move(caption)).object();

  SetColor& light = icon.Add<SetColor>();
  // One colour for each page that may be current, all lavender but the tab's own. For the chakras,
  // page 2, the list is lavender, lavender, brass, lavender.
  light.colors.assign(kPageCount, theme::kLavender.WithAlpha(0.8f));
  light.colors[page] = theme::kBrass;
  // The icon and the label are lit by different routes: the icon through the bar's list, the label
  // by the pager's own event. Both use the same colours, so they agree.
  home.pager.NavBottomBar->setColors.push_back(light);
  SetColor& ink = label.Add<SetColor>();
  ink.colors = light.colors;
  home.pager.OnPageChange.Add(ink, &SetColor::Set);

  ui::Button& button = kit::MakeButton(tab);
  // Captures the pager itself and a copy of the index, not `home`, which is a local of Fill and
  // gone by the time of a click.
  button.clicked.Add(home.pager,
                     [&pager = home.pager, page] { pager.GoToScreen(page, /*immediate=*/false); });
  return button;
}

void AddTabs(const Home& home) {
  ui::BoxOf(home.tabs)
      .Dock(ui::Edge::Bottom, kTabsHeight, theme::kSmallGap)
      .CenterWidth(theme::kReference.x - theme::kMargin);
  ui::Stack& row = *home.tabs.Get<ui::Stack>();
  row.equal_shares = row.stretch = true;
  // AddTab appends to this bar's setColors, so the bar must be in place before the first tab.
  home.pager.NavBottomBar = home.tabs.Add<HorizontalNavBar>();

  AddTab(home, "TabSleep", icons::kMoon, "Sleep");
  ui::Button& virtues = AddTab(home, "TabVirtues", icons::kLotus, "Virtues");
  ui::Button& chakras = AddTab(home, "TabChakras", icons::kMeditation, "Chakras");
  ui::Button& affirmation = AddTab(home, "GoAffirmation", icons::kSparkles, "Affirmation");
  affirmation.clicked.Add(home.manager, &HomeManager::ButtonAutosugestion);
  // The sleep tab is left out, so a click on it does not report this onboarding step.
  for (ui::Button* tab : {&virtues, &chakras, &affirmation}) {
    tab->clicked.Add(home.onboarding, &OnboardingManager::OnboardingHomeSceneFirstInteractionButtonRight);
  }
}

void AddAffirmationPage(const Home& home, Object& root, Object& page) {
  const AffirmationPage affirmation = BuildAffirmationPage(root, page);
  home.manager._autosuggestionManager = affirmation.editor;
  home.manager._autosuggestionText = affirmation.text;
  home.manager._autosuggestionTextTitle = affirmation.placeholder_title;
  affirmation.calendar._scrollRectExt = {home.pager.object().Get<ScrollRectEx>()};
  home.tabs.Add<ui::Group>();
  // The info buttons of the selection pages hold this same bar in their own _goToHide, so more
  // than one owner may hide it or bring it back.
  affirmation.calendar._goToHide.push_back(home.tabs);
}

void Fill(const SceneFrame& frame) {
  HorizontalScrollSnap& pager = kit::Pager(frame.safe_area, "HomePages");
  ui::BoxOf(pager.object()).Fill({.bottom = kTabsHeight - theme::kGap});
  pager.object().Add<ui::Group>();
  pager.enableAnalytics = true;
  pager._makeWhooshSFX = true;
  pager.OnOnboardingFirstInteraction.Add(frame.onboarding,
                                         &OnboardingManager::OnboardingHomeSceneFirstInteraction);

  HomeManager& manager = frame.root.AddChild("HomeManager").Add<HomeManager>();
  manager._scrollSnap = pager;

  const Home home{manager, pager, frame.onboarding, ui::Row(frame.safe_area, "Tabs")};
  // The tabs can come before the pages, because a tab keeps only a number and asks for its page
  // when it is clicked.
  AddTabs(home);
  BuildSleepPage(home, kit::AddPage(pager, "SleepPage"));
  BuildVirtuesPage(home, kit::AddPage(pager, "VirtuesPage"));
  BuildChakrasPage(home, kit::AddPage(pager, "ChakrasPage"));
  AddAffirmationPage(home, frame.root, kit::AddPage(pager, "AffirmationPage"));
}

}  // namespace

void BuildHomeScene(Object& root) { BuildScene(root, Backdrop::NightSky, Fill); }

}  // namespace resonel::content

/*
 * Provides the parts that pages with a selection have in common: the frame with its heading and
 * "Meditate" button, the toggle, and the entry of an explanation. BuildSelectionPage returns two
 * empty columns, which the caller fills. ButtonInfo links the two: it holds the groups of the
 * choices and of the explanation, which share one place, and also the pager and the bar of tabs.
 * At first the choices show and the explanation is hidden.
 */
#include "content/home/home_pages.h"
#include "content/icons.h"
#include "content/kit/controls.h"
#include "content/kit/surfaces.h"
#include "engine/ui/group.h"
#include "screens/layout/scroll_rect_ex.h"
#include "screens/navigation/button_info.h"
#include "screens/widgets/toggle_button.h"
#include "sessions/home/selection_group.h"

namespace resonel::content {
namespace {

// The ButtonInfo it returns is only half set up. BuildSelectionPage must still give it the pager,
// the scroll area, what to hide and the two groups before the button can be clicked.
ButtonInfo& AddHeading(Object& column, const SelectionPageTexts& texts) {
  Object& heading = kit::FixHeight(ui::Row(column, "Heading"), theme::kTouch);
  Object& words = kit::Grow(ui::Column(heading, "Words"));
  kit::Label(words, "Eyebrow", theme::Left(theme::kEyebrow), texts.eyebrow);
  kit::Label(words, "Title", theme::Left(theme::Sized(theme::kTitle, 68)), texts.title);

  ui::Button& button = kit::IconButton(heading, texts.info_button, icons::kInfo);
  ButtonInfo& info = button.object().Add<ButtonInfo>();
  info._infoImage = render::Sprite::Icon(icons::kInfo);
  info._closeImage = render::Sprite::Icon(icons::kClose);
  info._infoAnalyticsName = texts.analytics_section;
  button.clicked.Add(info, &ButtonInfo::OnButtonClick);
  return info;
}

}  // namespace

SelectionPage BuildSelectionPage(const Home& home, Object& page, HomeManager::Page index,
                                 const SelectionPageTexts& texts, SelectionGroup& group) {
  Object& column = kit::Page(page, "Column", 44);
  ButtonInfo& info = AddHeading(column, texts);
  info._scrollSnap = home.pager;
  info._scrollRect = home.pager.object().Get<ScrollRectEx>();
  info._goToHide = {home.tabs};
  // The explanation locks the pages. They must not stand still half-way, with its button out of sight.
  info.object().Get<ui::Button>()->clicked.Add(
      home.pager, [&pager = home.pager, index] { pager.GoToScreen(index, /*immediate=*/true); });

  // A plain panel and not a column, so that Main and Explanation lie in the same place and one can
  // stand in for the other.
  Object& body = kit::Grow(ui::Panel(column, "Body"));
  Object& main = ui::Column(body, "Main", 40);
  info._canvasGroupMain = main.Add<ui::Group>();
  Object& choices = kit::Grow(ui::Column(main, "Choices"));
  group._buttonContinue = kit::ContinueButton(main, "Meditate", "Meditate");
  // The index is captured by value, since the parameter is gone by the time of a click. It tells
  // the manager which page the click came from.
  group._buttonContinue->clicked.Add(home.manager,
                                     [&manager = home.manager, index] { manager.ButtonMediativeOn(index); });

  Object& explanation = ui::Panel(body, "Explanation");
  // The negative inset lets the list run on by kMargin below the body, so that a long text is not
  // cut off above the page's lower margin.
  ui::BoxOf(explanation).Fill({.bottom = -theme::kMargin});
  info._canvasGroupInfo = explanation.Add<ui::Group>();
  // Transparent as well as inactive, so that it can fade in from nothing once it is made active.
  info._canvasGroupInfo->SetAlpha(0);
  explanation.SetActive(false);
  return {choices, kit::MakeList(explanation.Add<ScrollRectEx>(), 56)};
}

// Both looks must have been built already. Only on_look gets a group.
ToggleButton& MakeToggle(Object& object, Object& on_look, Object& off_look) {
  kit::MakeButton(object);
  on_look.Add<ui::Group>();
  ToggleButton& toggle = object.Add<ToggleButton>();
  toggle.onObjects = {on_look};
  toggle.offObjects = {off_look};
  return toggle;
}

void AddExplanation(Object& list, const render::Sprite& symbol, Color color, std::string title,
                    std::string text) {
  Object& row = ui::Row(list, "Entry", 36);
  // Keeps the symbol level with the title when the text runs over several lines.
  row.Get<ui::Stack>()->alignment = ui::kTopLeft;
  kit::Picture(row, "Symbol", symbol, Vec2(120)).SetColor(color);
  Object& words = kit::Grow(ui::Column(row, "Words", 6));
  kit::Label(words, "Title", theme::Left(theme::Sized(theme::kHeading, 48)), std::move(title));
  kit::Label(words, "Text", theme::Left(theme::kNote), std::move(text));
}

}  // namespace resonel::content

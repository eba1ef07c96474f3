/*
 * Builds the page on which a virtue is chosen: a scrolling list of toggle cards and, beside it, an
 * explanation of each virtue. One loop over the virtue items feeds both, so cards and explanations
 * come in the same order. The group is added to the page first, since the shared page builder
 * needs it, and it collects the toggles as the cards are made.
 */
#include "content/home/home_pages.h"
#include "content/items/items.h"
#include "content/kit/controls.h"
#include "content/kit/surfaces.h"
#include "screens/layout/scroll_position.h"
#include "screens/layout/scroll_rect_ex.h"
#include "screens/widgets/toggle_button.h"
#include "sessions/home/button_virtue_group.h"
#include "sessions/home/button_virtue_intern.h"

namespace resonel::content {
namespace {

constexpr float kCardHeight = 204;
constexpr float kChakraDot = 18;

// The chakras that the virtue sounds, the highest on top.
void AddChakraDots(Object& card, const VirtueItemData& virtue) {
  Object& dots = ui::Column(card, "Chakras", 14);
  // Walks the combination backwards, so it must be stored from low to high: 0 and 3 give the dot
  // of 3 first, then that of 0. Each entry is also an index into kChakras and has to stay within
  // that table.
  for (auto chakra = virtue.ChakraCombination.rbegin(); chakra != virtue.ChakraCombination.rend(); ++chakra) {
    kit::Fix(ui::Panel(dots, "Dot"), Vec2(kChakraDot))
        .Add<ui::Image>(theme::kDisc)
        .SetColor(theme::kChakras[*chakra]);
  }
}

ToggleButton& AddCard(Object& list, const VirtueItemData& virtue) {
  // The name comes from the id and not from the title, so a reworded title leaves it alone. An id
  // of 3 gives "Virtue3".
  const std::string name = fmt::format("Virtue{}", static_cast<int>(virtue.Id()));
  Object& card = kit::FixHeight(ui::Row(list, name, 32, {.left = 36, .right = 44}), kCardHeight);
  Object& plain = kit::Backing(card, "Off", theme::kCard).object();
  Object& chosen = kit::Backing(card, "On", theme::kChosenCard).object();
  // The chosen face is passed before the plain one, the reverse of the order in which they were
  // made.
  ToggleButton& toggle = MakeToggle(card, chosen, plain);

  kit::Picture(card, "Symbol", virtue.Icon, Vec2(124)).SetColor(theme::kBrass);
  Object& words = kit::Grow(ui::Column(card, "Words"));
  ButtonVirtueIntern& binding = card.Add<ButtonVirtueIntern>();
  binding.VirtueData = virtue;
  binding.textTitle = kit::Label(words, "Title", theme::Left(theme::kHeading));
  binding.textSubTitle = kit::Label(words, "Subtitle", theme::Left(theme::Sized(theme::kNote, 38)));
  AddChakraDots(card, virtue);
  return toggle;
}

}  // namespace

void BuildVirtuesPage(const Home& home, Object& page) {
  ButtonVirtueGroup& group = page.Add<ButtonVirtueGroup>();
  const auto [choices, explanation] =
      BuildSelectionPage(home, page, HomeManager::kVirtuesPage,
                         {"TWELVE VIRTUES", "Choose one to grow", "InfoVirtues", "info_virtues"}, group);
  kit::Label(
      explanation, "Introduction", theme::Left(theme::kBody),
      "Each virtue is a chord of two to four chakras, shown by the dots on its card. Keep it lightly in "
      "mind while the bowl plays.");

  Object& scroller = ui::Panel(choices, "VirtueList");
  Object& list = kit::MakeList(scroller.Add<ScrollRectEx>(), 24);
  home.manager._scrollPositionVirtues = scroller.Add<ScrollPosition>();
  // The items live in a temporary that ends with the loop, so no reference to one of them may be
  // kept for later.
  for (const VirtueItemData& virtue : VirtueItems()) {
    group.tgVirtues.push_back(AddCard(list, virtue));
    AddExplanation(explanation, virtue.Icon, theme::kBrass, virtue.Title, virtue.Description);
  }
}

}  // namespace resonel::content

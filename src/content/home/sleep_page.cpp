/*
 * Builds the sleep page: a bar with the way back, a moon that takes the spare height, the sleep
 * item's titles, two cards that lead to the virtues and the chakras, and the button that begins
 * deep sleep. AddWay makes a card without knowing where it leads; AddWays then gives each its
 * targets. The buttons that leave the page get an onboarding handler first and the HomeManager's
 * own after it, and new ones should keep to this order.
 */
#include "content/art/chakra_symbol.h"
#include "content/art/moon_over_water.h"
#include "content/home/home_pages.h"
#include "content/icons.h"
#include "content/items/emblems.h"
#include "content/items/items.h"
#include "content/kit/controls.h"
#include "content/kit/surfaces.h"
#include "screens/navigation/home_button.h"

namespace resonel::content {
namespace {

constexpr float kWayHeight = 196;
constexpr float kLargestMoon = 860;
// Counted from 0 at the root, so 3 is the middle one of the seven.
constexpr int kHeartChakra = 3;

void AddTopBar(const Home& home, Object& column) {
  Object& bar = kit::FixHeight(ui::Panel(column, "TopBar"), theme::kTouch);
  kit::Label(bar, "Name", theme::kEyebrow, "RESONEL");
  ui::Button& back = kit::IconButton(bar, "GoWelcome", icons::kBack);
  ui::BoxOf(back.object()).Pin(ui::kLeft, Vec2(theme::kTouch));
  // Stays ahead of the handler that goes to the welcome screen, so that the onboarding step is
  // noted while this scene is still up.
  back.clicked.Add(home.onboarding, &OnboardingManager::OnboardingHomeSceneFirstInteractionButtonBack);
  back.clicked.Add(home.manager, &HomeManager::ButtonGoToWelcome);
}

void AddMoon(Object& column) {
  // The sky is what grows in this column, so on a low screen the moon gives way while the cards
  // and the buttons keep their height.
  Object& sky = kit::Grow(ui::Panel(column, "Moon"));
  ui::BoxOf(kit::Glow(sky, theme::kViolet.WithAlpha(0.3f), Vec2(theme::kReference.x)).object())
      .SetAnchoredPosition({0, 60});
  Object& picture = ui::Panel(sky, "Picture");
  ui::BoxOf(picture).CenterWidth(kLargestMoon);
  picture.Add<ui::Image>(MoonOverWater());
}

// A card that leads to a page, with a button at its end that plays what was last chosen there.
struct Way {
  ui::Button& open;
  ui::Button& play_last;
  HomeButton& last_choice;
};

// The name serves as the title and as part of two object names: "Virtues" gives "GoVirtues" for
// the card and "PlayLastVirtues" for its play button.
Way AddWay(const Home& home, Object& column, const std::string& name, render::Sprite symbol,
           std::string note) {
  Object& card = kit::FixHeight(ui::Row(column, "Go" + name, 36, {.left = 40, .right = 32}), kWayHeight);
  card.Add<ui::Image>(theme::kCard);
  kit::Picture(card, "Symbol", std::move(symbol), Vec2(120)).SetColor(theme::kBrass);
  Object& words = kit::Grow(ui::Column(card, "Words"));
  kit::Label(words, "Title", theme::Left(theme::kHeading), name);
  kit::Label(words, "Note", theme::Left(theme::Sized(theme::kNote, 38)), std::move(note));
  ui::Button& play_last = kit::IconButton(card, "PlayLast" + name, icons::kPlay);

  HomeButton& last_choice = card.Add<HomeButton>();
  last_choice._includeSubButton = true;
  // The play button lies inside a card that is itself a button, so the HomeButton on the card is
  // told of it separately.
  last_choice._subButton = play_last.object();
  // Runs again at every page change, whichever page it is, so a choice just made on another page
  // can show on the card when the user comes back.
  home.pager.OnPageChange.Add(last_choice, [&last_choice](int) { last_choice.Initialize(); });
  return {kit::MakeButton(card), play_last, last_choice};
}

void AddWays(const Home& home, Object& column) {
  const Way virtues =
      AddWay(home, column, "Virtues", emblems::SpriteOf(emblems::Lotus), "Twelve qualities to grow");
  // Set for this card alone; the one for the chakras keeps the default of HomeButton.
  virtues.last_choice.isChakra = false;
  // Replaces the "PlayLastVirtues" that AddWay gave with the singular, while the other card's
  // button stays "PlayLastChakras". A lookup by name has to use exactly these.
  virtues.play_last.object().name = "PlayLastVirtue";
  const Way chakras =
      AddWay(home, column, "Chakras", ChakraSymbol(kHeartChakra), "Seven centres, seven notes");

  // Opening the page and playing the last choice count as the same onboarding step, so both
  // buttons of a card get the same handler. What they do in the manager differs, and is bound one
  // by one below.
  for (ui::Button* button : {&virtues.open, &virtues.play_last}) {
    button->clicked.Add(home.onboarding,
                        &OnboardingManager::OnboardingHomeSceneFirstInteractionButtonVirtues);
  }
  for (ui::Button* button : {&chakras.open, &chakras.play_last}) {
    button->clicked.Add(home.onboarding,
                        &OnboardingManager::OnboardingHomeSceneFirstInteractionButtonChakras);
  }
  virtues.open.clicked.Add(home.manager, &HomeManager::ButtonVirtues);
  virtues.play_last.clicked.Add(home.manager, &HomeManager::ButtonPlayLastVirtues);
  chakras.open.clicked.Add(home.manager, &HomeManager::ButtonChakras);
  chakras.play_last.clicked.Add(home.manager, &HomeManager::ButtonPlayLastChakras);
}

}  // namespace

void BuildSleepPage(const Home& home, Object& page) {
  // The title and the subtitle are read from the item, so a change to its texts shows here too.
  const SleepItemData sleep = SleepItem();
  Object& column = kit::Page(page, "Column", 24);
  AddTopBar(home, column);
  AddMoon(column);
  Object& words = ui::Column(column, "Words", 4, {.bottom = 48});
  kit::Label(words, "Title", theme::Sized(theme::kTitle, 104), sleep.Title);
  kit::Label(words, "Subtitle", theme::kNote, sleep.StandardTitle);
  AddWays(home, column);
  kit::Gap(column, 8);

  ui::Button& begin = kit::PrimaryButton(column, "DeepSleep", "Begin deep sleep");
  // As on the cards, the onboarding handler is attached before the one that starts the session.
  begin.clicked.Add(home.onboarding, &OnboardingManager::OnboardingHomeSceneFirstInteractionButtonSleep);
  begin.clicked.Add(home.manager, &HomeManager::ButtonDeepSleep);
}

}  // namespace resonel::content

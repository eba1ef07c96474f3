/*
 * Builds the page on which one or more chakras are chosen. BuildSelectionPage supplies the
 * heading, the button below and two empty columns; the loop then adds a row to the first column
 * and a paragraph to the second for each chakra. A chakra is known by its index, 0 for the root to
 * 6 for the crown, and this one number picks the texts, the colour, the enum name, the symbol and
 * the sound, so all of these must keep the same order.
 */
#include "content/art/chakra_symbol.h"
#include "content/home/home_pages.h"
#include "content/kit/surfaces.h"
#include "screens/widgets/toggle_button.h"
#include "sessions/home/button_chakra_group.h"
#include "sessions/home/button_chakra_intern.h"

namespace resonel::content {
namespace {

constexpr float kWordsInset = 616;  // from the far side of a row, past the symbol in its middle
constexpr float kLargestSymbol = 252;
constexpr Vec2 kAura{460, 380};

// From the root to the crown.
constexpr struct {
  const char* note;
  const char* meaning;
} kChakras[] = {
    {"C", "At the base of the spine. The ground beneath you, and the feeling of being held by it."},
    {"D", "Below the navel. Water: pleasure, movement and letting things flow."},
    {"E", "Above the navel. Fire: will, warmth and the resolve to begin."},
    {"F", "In the middle of the chest. Air: kindness, to others and to yourself."},
    {"G", "At the throat. Space: listening well, and saying what is true."},
    {"A", "Between the brows. Light: insight, and the quiet in which it comes."},
    {"B", "At the top of the head. Stillness, and belonging to something larger."},
};

std::string NameOf(int chakra) { return EnumName(static_cast<GlobalEnums::eChakraNames>(chakra)); }

std::string PlaceOf(int chakra) {
  return GlobalEnums::GetEnumDescription(static_cast<GlobalEnums::eChakraNames>(chakra));
}

// The symbol between its name and its place in the body, either glowing or at rest.
Object& AddLook(Object& row, int chakra, const render::Sprite& symbol, bool lit) {
  const Color color = theme::kChakras[chakra];
  Object& look = ui::Panel(row, lit ? "On" : "Off");
  if (lit) kit::Glow(look, color.WithAlpha(0.5f), kAura);
  Object& picture = ui::Panel(look, "Symbol");
  // The larger inset makes a symbol at rest smaller: 252 - 2 * 18 = 216 units wide, against 252 -
  // 2 * 6 = 240 when lit.
  const float inset = lit ? 6 : 18;
  ui::BoxOf(picture).Fill(ui::Insets::All(inset)).CenterWidth(kLargestSymbol - 2 * inset);
  picture.Add<ui::Image>(symbol).SetColor(lit ? Lerp(color, kWhite, 0.4f) : color.WithAlpha(0.7f));

  text::Style name =
      theme::Colored(theme::Sized(theme::kBody, 46), lit ? theme::kSoftWhite : theme::kLavender);
  name.align = text::Align::Right;
  const text::Style place =
      theme::Left(theme::Colored(theme::kNote, lit ? color : theme::kLavender.WithAlpha(0.8f)));
  // Each label fills the look except for kWordsInset on the far side. In a row 980 wide, say, the
  // name ends at 980 - 616 = 364 and the place begins at 616, which leaves 252 between them for
  // the symbol.
  ui::BoxOf(kit::Label(look, "Name", name, NameOf(chakra)).object()).Fill({.right = kWordsInset});
  ui::BoxOf(kit::Label(look, "Place", place, fmt::format("{}  ·  {}", PlaceOf(chakra), kChakras[chakra].note))
                .object())
      .Fill({.left = kWordsInset});
  return look;
}

}  // namespace

void BuildChakrasPage(const Home& home, Object& page) {
  // The group must exist before the call below, which stores the "Meditate" button in it.
  ButtonChakraGroup& group = page.Add<ButtonChakraGroup>();
  const auto [choices, explanation] =
      BuildSelectionPage(home, page, HomeManager::kChakrasPage,
                         {"SEVEN CHAKRAS", "Choose one or more", "InfoChakras", "info_chakras"}, group);
  choices.Get<ui::Stack>()->equal_shares = true;
  kit::Label(
      explanation, "Introduction", theme::Left(theme::kBody),
      "Yoga tells of seven centres along the spine. Here each has a note of its own, and the bowl plays "
      "those you light.");

  // Counts down, so that the crown becomes the top row and the root the lowest, as in the body.
  // The signed size lets the loop pass through 0 and end at -1.
  for (int chakra = std::ssize(kChakras) - 1; chakra >= 0; --chakra) {
    const render::Sprite symbol = ChakraSymbol(chakra);
    Object& row = ui::Panel(choices, fmt::format("Chakra{}", chakra));
    // Made in a statement of its own, because the order in which the arguments of one call are
    // evaluated is not fixed, and the order of the two looks among the row's children would not be
    // either.
    Object& resting = AddLook(row, chakra, symbol, /*lit=*/false);
    // The toggles go in from the crown down, so the first one in tgChakra belongs to chakra 6. The
    // chakra's own number is in the soundId of the same row.
    group.tgChakra.push_back(MakeToggle(row, AddLook(row, chakra, symbol, /*lit=*/true), resting));
    row.Add<ButtonChakraIntern>().soundId = chakra;
    AddExplanation(explanation, symbol, theme::kChakras[chakra], NameOf(chakra), kChakras[chakra].meaning);
  }
}

}  // namespace resonel::content

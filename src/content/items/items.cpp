/*
 * Turns a fixed table of texts and emblems into the item data of the virtues, and writes out the
 * single item for sleep. The chakras of a virtue are not in the table: they are looked up by id in
 * GameState. The descriptions name those chakras in words, so a change to the combinations there
 * calls for a change of text here.
 */
#include "content/items/items.h"

#include "content/items/emblems.h"
#include "content/sound/sound_bank.h"
#include "core/state/game_state.h"

namespace resonel::content {
namespace {

using GlobalEnums::eVirtues;

// The four texts have the same type, so two of them in the wrong order still compile. A row gives
// the short standard line before the zen one.
struct Virtue {
  eVirtues id;
  const char *title, *standard_title, *zen_title, *description;
  // A pointer to the drawing function and not a sprite, which lets the whole table be a constant.
  // The sprite is made when the items are.
  emblems::Drawing emblem;
};

// The order of the rows is the order of the items, and so of the cards on the virtues page. It has
// to follow eVirtues, as the header promises.
constexpr Virtue kVirtues[] = {
    {eVirtues::Health, "Health", "Feel at home in your body", "Who is breathing you?",
     "Low, warm tones of the root and the heart. Let your weight settle, and give your body some unhurried "
     "attention.",
     emblems::Sprout},
    {eVirtues::Wealth, "Wealth", "Notice how much you have", "An empty bowl rings best",
     "Steady tones of the root, the solar plexus and the heart. A time to count what is already yours.",
     emblems::Jewel},
    {eVirtues::Eroticism, "Eroticism", "Wake up your senses", "The flame needs no reason",
     "Soft, glowing tones of the sacral centre and the heart. Slow down until you feel every small thing.",
     emblems::Flame},
    {eVirtues::Courage, "Courage", "Take the next step", "The mountain is one step high",
     "Clear tones that climb from the belly through the heart to the throat. Sit with what you have been "
     "putting off.",
     emblems::Mountain},
    {eVirtues::Bliss, "Bliss", "Be glad for no reason", "What is missing right now?",
     "Bright, open tones of the sacral centre, the heart and the crown. There is nothing to reach.",
     emblems::Sun},
    {eVirtues::Authenticity, "Authenticity", "Sound like yourself", "Who are you, unwatched?",
     "Two plain voices, the sacral centre and the throat. Listen for what you would say if nobody judged it.",
     emblems::OpenCircle},
    {eVirtues::Dignity, "Dignity", "Stand tall and calm", "The pine asks no one's leave",
     "Upright tones of the solar plexus and the throat. Lengthen your back and take the room that is yours.",
     emblems::Crown},
    {eVirtues::Creativity, "Creativity", "Make room for ideas", "Where was the song before?",
     "Four voices from the solar plexus to the brow, in ever new patterns. Let your mind wander after them.",
     emblems::Spiral},
    {eVirtues::Charisma, "Charisma", "Let your warmth show", "A lamp does not call the moths",
     "Shining tones of the heart, the throat and the brow. Think of someone you will be glad to meet.",
     emblems::Star},
    {eVirtues::Tantric, "Tantric", "Be close, be present", "Two bowls, one sound",
     "Four neighbouring tones that weave into each other. Listen alone, or breathe along with someone dear.",
     emblems::Rings},
    {eVirtues::Wisdom, "Wisdom", "See things as they are", "Still water shows the moon",
     "Wide intervals from the root to the crown. Put a question down, and leave it alone for a while.",
     emblems::Eye},
    {eVirtues::Divinity, "Divinity", "Open to something greater", "Where does the ringing go?",
     "The three highest voices: throat, brow and crown. Follow each tone to the place where it becomes "
     "silence.",
     emblems::Lotus},
};

}  // namespace

// Each call builds a new vector with new sprites, which belongs to the caller.
std::vector<VirtueItemData> VirtueItems() {
  std::vector<VirtueItemData> items;
  for (const Virtue& virtue : kVirtues) {
    // The inner braces fill the part shared with the sleep item, by field name; the id and the
    // chakras follow by position. The first row thus gives the title "Health", the standard title
    // "Feel at home in your body" and the zen title "Who is breathing you?". Every id in the table
    // needs an entry in virtuesToChakraTable, since the lookup has no fallback.
    items.push_back({{.Title = virtue.title,
                      .Description = virtue.description,
                      .Icon = emblems::SpriteOf(virtue.emblem),
                      .ZenTitle = virtue.zen_title,
                      .StandardTitle = virtue.standard_title},
                     virtue.id,
                     GameState::virtuesToChakraTable.at(static_cast<int>(virtue.id))});
  }
  return items;
}

// Shares its text and icon fields with the virtues, but gets its sound from SleepTones and not
// from a chakra combination.
SleepItemData SleepItem() {
  return {{.Title = "Deep Sleep",
           .Description = "Low, dark bowls, softly struck and slow to fade. Lie down, close your "
                          "eyes and let the day ring out.",
           .Icon = emblems::SpriteOf(emblems::Moon),
           .ZenTitle = "The night does the rest",
           .StandardTitle = "Let the day ring out"},
          SleepTones()};
}

}  // namespace resonel::content

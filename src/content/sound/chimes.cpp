#include "content/sound/bowl.h"
#include "content/sound/sound_bank.h"
#include "content/sound/whoosh.h"

namespace resonel::content {
namespace {

using enum Note;

constexpr float kReleaseShare = 0.35f;

struct Stroke {
  float start;
  Note note;
  int octave;
  float decibels;
};

// A short figure played on a row of bowls.
audio::Clip Chime(std::string name, float length, const Mallet& mallet,
                  std::initializer_list<Stroke> strokes) {
  Character character(name);
  audio::Recipe recipe{.length = length, .release = kReleaseShare * length};
  const size_t modes = std::min(Strike().modes, audio::Recipe::kMaxPartials / (2 * strokes.size()));
  for (const auto& [start, note, octave, decibels] : strokes) {
    const Bowl bowl(Pitch(note, octave), character);
    bowl.Ring({.mallet = mallet, .decibels = decibels, .start = start, .modes = modes}, recipe);
  }
  return {std::move(name), std::move(recipe)};
}

}  // namespace

// The bells keep to A and E, which sit well with the sleep list and with every chakra's note. The first rings
// on until the first gem has landed.
audio::Clip StartBell() { return Chime("Start bell", 12, kSuede, {{0, A, 4, -20}, {0.45f, E, 5, -22}}); }

audio::Clip EndBell() {
  return Chime("End bell", 13, kFelt, {{0, E, 5, -21}, {1.3f, A, 4, -20}, {2.6f, A, 3, -18}});
}

// What succeeds rises and what fails falls; a warning is lower, never louder.
InterfaceSounds MakeInterfaceSounds() {
  return {
      .welcome_bells = Chime("Welcome bells", 7, kFelt,
                             {{0, A, 3, -24}, {0.42f, E, 4, -26}, {0.84f, B, 4, -27}, {1.4f, E, 5, -27}}),
      .swipe = Whoosh("Swipe", {.gain = 0.016f, .rise = 0.09f, .fall = 0.33f, .pitch = 620, .sweep = 0.3f}),
      .gentle_warning = Chime("Gentle warning", 1.3f, kFelt, {{0, E, 4, -25}, {0.14f, D, 4, -26}}),
      .firm_warning = Chime("Firm warning", 1.8f, kSuede, {{0, C, 4, -23}, {0.2f, A, 3, -23}}),
      .switch_on = Chime("Switch on", 0.9f, kFelt, {{0, A, 4, -28}, {0.07f, E, 5, -27}}),
      .notice = Chime("Notice", 0.7f, kFelt, {{0, E, 4, -26}}),
      .gong = Chime("Gong", 5, kSuede, {{0, A, 2, -20}}),
      .bell = Chime("Bell", 3.2f, kSuede, {{0, A, 4, -23}}),
      .ping = Chime("Ping", 1.4f, kFelt, {{0, E, 5, -24}}),
  };
}

}  // namespace resonel::content

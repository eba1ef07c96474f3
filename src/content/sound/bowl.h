#pragma once

#include <array>
#include <random>
#include <string_view>

#include "engine/audio/recipe.h"

namespace resonel::content {

// Semitones above C.
enum class Note { C = 0, D = 2, E = 4, F = 5, G = 7, A = 9, B = 11 };

// In equal temperament, with the A of octave 4 at 440 Hz.
float Pitch(Note note, int octave);

// The same name always draws the same numbers, so every sound has a character of its own and keeps it.
class Character {
 public:
  explicit Character(std::string_view name);

  float Between(float min, float max);

 private:
  std::minstd_rand generator_;
};

// A soft mallet stays on the rim longer, which slows the attack and leaves the high modes asleep.
struct Mallet {
  float cutoff;  // hertz
  float attack;  // seconds
  float thud;    // of the mallet itself, as a share of the tone's level
};

inline constexpr Mallet kWool{.cutoff = 420, .attack = 0.045f, .thud = 0};
inline constexpr Mallet kFelt{.cutoff = 850, .attack = 0.016f, .thud = 0.10f};
inline constexpr Mallet kSuede{.cutoff = 1400, .attack = 0.010f, .thud = 0.12f};
inline constexpr Mallet kWood{.cutoff = 2100, .attack = 0.007f, .thud = 0.14f};

struct Strike {
  Mallet mallet = kFelt;
  float decibels = -20;  // how loud it begins, as the RMS level of an equally loud A3
  float start = 0;
  size_t modes = 7;  // a chime of several strikes has room for the lowest only
};

// A hand-hammered singing bowl. No such bowl is quite round, so each of its modes is a close pair of
// frequencies, and their beating is what makes it sing.
class Bowl {
 public:
  Bowl(float pitch, Character& character);

  // Adds one strike, which dies away with the end of the recipe.
  void Ring(const Strike& strike, audio::Recipe& recipe) const;

 private:
  struct Mode {
    float frequency;
    float weight;
    float beat;     // hertz between the two of the pair
    float partner;  // the weaker of the two, as a share of the stronger
    float spread;   // how far to either side the two stand
  };

  float pan_;
  std::array<Mode, 7> modes_;
};

}  // namespace resonel::content

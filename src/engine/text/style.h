#pragma once

#include "engine/base/color.h"

namespace resonel::text {

enum class Weight { Light = 300, Regular = 400, Medium = 500, Bold = 700 };
enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// How a text looks where its markup says nothing else. Lengths are in the units of the text's box.
struct Style {
  const char* font = "Quicksand";
  float size = 40;
  // Auto-size: when above 0, a text that overflows its box shrinks until it fits, down to this size.
  float min_size = 0;
  Weight weight = Weight::Medium;
  bool italic = false;
  Color color = kWhite;
  Align align = Align::Center;
  VerticalAlign vertical_align = VerticalAlign::Middle;
  float line_height = 1;     // times the font's own
  float letter_spacing = 0;  // times the size
  bool even_digits = false;  // all digits are equally wide, so that a running clock stands still
  bool wrap = true;
  bool balanced = false;  // a wrapped paragraph gets lines of like length, and no word left on its own
  bool rich = true;       // false shows tags as they were typed

  bool operator==(const Style&) const = default;
};

}  // namespace resonel::text

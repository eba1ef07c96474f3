#pragma once

#include <vector>

#include "engine/text/line.h"

namespace resonel::text {

enum class Breaking { None, Words, WordsThenLetters };

// At least one line, and the room that all take, in the units of kShapingSize.
struct TypesetText {
  std::vector<Line> lines;
  Vec2 size{};
};

// Shapes the text and breaks it into lines for a box of `width`.
TypesetText Typeset(const FormattedText& text, const Style& style, float width, Breaking breaking);

}  // namespace resonel::text

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/text/markup.h"

struct _PangoGlyphItem;

namespace resonel::render {
class Painter;
}

// Lines of shaped text, for use inside engine/text.
namespace resonel::text {

// Every text is shaped at this font size and scaled afterwards, so that each face is loaded once. The lengths
// below are in its units.
inline constexpr float kShapingSize = 64;

// Glyphs of one font, one direction and one format.
struct GlyphRun {
  std::shared_ptr<_PangoGlyphItem> glyphs;
  size_t begin, end;  // bytes of the text
  float x, width;     // from the line's left end
  Format format;

  // Where the caret stands before the byte `index` of `text`, from the line's left end.
  float CaretX(std::string_view text, size_t index) const;
  size_t IndexAt(std::string_view text, float line_x) const;
};

struct Line {
  std::vector<GlyphRun> runs;  // from left to right
  size_t begin = 0, end = 0;   // bytes of the text, without the line break
  Align align = Align::Left;
  float width = 0, ascent = 0, descent = 0;
  float baseline = 0;  // below the top of the text

  // Encloses all that Paint touches, from the left end of the baseline.
  Rect Ink() const;
  // Paints at `scale` pixels per unit. The painter's units are pixels, and its origin is the baseline's left
  // end.
  void Paint(render::Painter& painter, float scale, Color plain_color, bool all_italic) const;
};

}  // namespace resonel::text

/*
 * Paints shaped runs through cairo and tells where their ink and carets lie. Paint takes the runs
 * in order, filling each one's glyphs and then its underline. Ink has to enclose the same marks,
 * so a change to the slant or the underline must reach both. Heights count upwards from the
 * baseline, while Pango's count downwards.
 */
#include "engine/text/line.h"

#include <hb-ot.h>
#include <pango/pangocairo.h>

#include <algorithm>

#include "engine/render/painter.h"

namespace resonel::text {
namespace {

// The fonts have no italic faces; upright glyphs are sheared instead.
constexpr float kSlant = 0.2f;
// Times the font size.
constexpr float kUnderlineDepth = 0.13f;
constexpr float kUnderlineThickness = 0.06f;

bool HasOwnColors(PangoFont* font) {
  hb_face_t* face = hb_font_get_face(pango_font_get_hb_font(font));
  return hb_ot_color_has_png(face) || hb_ot_color_has_layers(face);
}

void PaintGlyphs(cairo_t* context, const GlyphRun& run, float scale, bool italic) {
  PangoFont* font = run.glyphs->item->analysis.font;
  if (!font) return;
  const bool emoji = HasOwnColors(font);
  // The negated y scale turns Pango's downward axis up. The slant is negated for the same reason:
  // a point 10 above the baseline has y = -10, and -0.2 * -10 moves it 2 to the right.
  const cairo_matrix_t to_pixels{scale, 0, italic && !emoji ? -kSlant * scale : 0, -scale, run.x * scale, 0};

  cairo_save(context);
  cairo_transform(context, &to_pixels);
  cairo_new_path(context);
  cairo_move_to(context, 0, 0);
  if (emoji) {
    pango_cairo_show_glyph_string(context, font, run.glyphs->glyphs);
  } else {
    // Cairo would move each glyph to a whole pixel, which spaces small text unevenly; outlines stay in place.
    pango_cairo_glyph_string_path(context, font, run.glyphs->glyphs);
    cairo_fill(context);
  }
  cairo_restore(context);
}

void PaintUnderline(cairo_t* context, const GlyphRun& run, float scale) {
  const float size = kShapingSize * run.format.size * scale;
  const float left = std::round(run.x * scale), right = std::round((run.x + run.width) * scale);
  // The height is negative so that the line grows downwards, and it is at least one pixel. For a
  // size of 16 pixels it runs from -2 to -3.
  cairo_rectangle(context, left, -std::round(kUnderlineDepth * size), right - left,
                  -std::max(1.f, std::round(kUnderlineThickness * size)));
  cairo_fill(context);
}

}  // namespace

// An index outside the run counts as its nearer end, so a selection that spans several runs can
// pass the same bounds to each.
float GlyphRun::CaretX(std::string_view text, size_t index) const {
  int offset = 0;
  pango_glyph_string_index_to_x(glyphs->glyphs, text.data() + begin, end - begin, &glyphs->item->analysis,
                                std::clamp(index, begin, end) - begin, /*trailing=*/false, &offset);
  return x + pango_units_to_double(offset);
}

size_t GlyphRun::IndexAt(std::string_view text, float line_x) const {
  int index = 0, trailing = 0;
  // Stays one unit short of the right end, so that a point past it still meets the last glyphs: in
  // a run 30 wide, 45 becomes 29. The inner max keeps the upper bound from falling below zero in a
  // very narrow run.
  const int offset = pango_units_from_double(std::clamp(line_x - x, 0.f, std::max(width - 1, 0.f)));
  pango_glyph_string_x_to_index(glyphs->glyphs, text.data() + begin, end - begin, &glyphs->item->analysis,
                                offset, &index, &trailing);
  // The trailing half is ignored: the result is the start of the character hit, and
  // Layout::IndexAt picks the nearer side.
  return std::clamp(begin + std::max(index, 0), begin, end);
}

Rect Line::Ink() const {
  if (runs.empty()) return {};
  Vec2 low(runs.front().x, 0), high = low;
  for (const GlyphRun& run : runs) {
    PangoRectangle ink;
    pango_glyph_string_extents(run.glyphs->glyphs, run.glyphs->item->analysis.font, &ink, nullptr);
    const Vec4 box = Vec4(ink.x, ink.y, ink.width, ink.height) / float{PANGO_SCALE};
    const float top = -box.y, bottom = top - box.w;
    low = glm::min(low, {run.x + std::min(box.x, 0.f), bottom});
    high = glm::max(high, {run.x + std::max(box.x + box.z, run.width), top});
    if (run.format.underline) {
      low.y = std::min(low.y, -(kUnderlineDepth + kUnderlineThickness) * kShapingSize * run.format.size);
    }
  }
  // Shears the box even for upright text, since Ink is not told of all_italic. With the bottom at
  // -10 and the top at 40, the left edge moves out by 2 and the right by 8.
  return Rect::Between({low.x + kSlant * low.y, low.y}, {high.x + kSlant * high.y, high.y});
}

void Line::Paint(render::Painter& painter, float scale, Color plain_color, bool all_italic) const {
  cairo_t* context = painter.context();
  for (const GlyphRun& run : runs) {
    const Color color = run.format.color.value_or(plain_color);
    cairo_set_source_rgba(context, color.r, color.g, color.b, color.a);
    PaintGlyphs(context, run, scale, all_italic || run.format.italic);
    if (run.format.underline) PaintUnderline(context, run, scale);
  }
}

}  // namespace resonel::text

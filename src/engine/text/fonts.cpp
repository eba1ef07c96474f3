/*
 * Supplies the Pango context for shaping and the outlines of icon glyphs, both under the same
 * unhinted font options. Context, options and icon face are made on first use and kept in function
 * statics, so callers borrow them and must not release them.
 */
#include "engine/text/fonts.h"

#include <pango/pangocairo.h>

#include <array>

namespace resonel::text {
namespace {

constexpr char kIconFont[] = "Material Icons";

// Like the fonts, these last as long as the process.
const cairo_font_options_t* Unhinted() {
  static const cairo_font_options_t* const options = [] {
    cairo_font_options_t* made = cairo_font_options_create();
    cairo_font_options_set_hint_style(made, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(made, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(made, CAIRO_ANTIALIAS_GRAY);
    return made;
  }();
  return options;
}

}  // namespace

void PrepareFonts() { pango_cairo_font_map_get_default(); }

PangoContext* ShapingContext() {
  static PangoContext* const context = [] {
    PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
    pango_cairo_context_set_font_options(made, Unhinted());
    // Rounded positions would carry their error into every scale at which the layout is drawn.
    pango_context_set_round_glyph_positions(made, false);
    return made;
  }();
  return context;
}

void TraceIcon(cairo_t* context, char32_t glyph) {
  static cairo_font_face_t* const face =
      cairo_toy_font_face_create(kIconFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  // g_unichar_to_utf8 writes no terminator; the zeroed array, longer than any encoded character,
  // provides it for cairo_text_path.
  std::array<char, 8> utf8{};
  g_unichar_to_utf8(glyph, utf8.data());

  cairo_set_font_face(context, face);
  cairo_set_font_options(context, Unhinted());
  cairo_set_font_size(context, 1);
  // An icon fills the em square, which stands on the baseline.
  cairo_move_to(context, -0.5, 0.5);
  cairo_text_path(context, utf8.data());
}

}  // namespace resonel::text

/*
 * Turns text with format spans into lines of positioned glyph runs. Run cuts the text at newlines
 * into paragraphs, AddParagraph cuts those where the indent changes, and AddBlock has Pango shape
 * and wrap each block and copies the glyphs into result_. The last line of result_ is the shared
 * cursor: its width is where the next block goes on. StackLines has to come last, since a later
 * block may still raise the ascent or descent of the line it joins. Pango counts bytes from the
 * start of a block, the result from the start of the text.
 */
#include "engine/text/typesetter.h"

#include <fmt/format.h>
#include <pango/pango.h>

#include <algorithm>
#include <numeric>
#include <span>

#include "engine/text/fonts.h"

namespace resonel::text {
namespace {

// Times the font size.
constexpr float kEvenDigitWidth = 0.6f;
// A text must not wrap in a box of its own measured width.
constexpr float kWrapSlack = 0.1f;
// Pango counts in 1/1024 units, in an int.
constexpr float kWidestBox = 1e6f;

using PangoLayoutPtr = std::unique_ptr<PangoLayout, void (*)(void*)>;

// Some fonts install their light and medium faces as families of their own.
std::string FamiliesFor(const char* font, Weight weight) {
  // Pango tries the families in order, so "Quicksand Medium,Quicksand" falls back to the plain
  // family where no separate one is installed.
  if (weight == Weight::Light) return fmt::format("{0} Light,{0}", font);
  if (weight == Weight::Medium) return fmt::format("{0} Medium,{0}", font);
  return font;
}

// Narrows a wrapped layout as far as it goes without taking another line, or splitting another word.
void Balance(PangoLayout* layout) {
  // The search starts over half the width, so five halvings end within 1/64 of it.
  constexpr int kHalvings = 5;
  const int lines = pango_layout_get_line_count(layout);
  if (lines < 2) return;
  int wide = pango_layout_get_width(layout), narrow = wide / 2;
  // With word wrap alone, a word too long for a trial width sticks out and fails the `taken <=
  // middle` test, where letter wrap would split it and pass.
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
  for (int i = 0; i < kHalvings; ++i) {
    // From 640, the first trial is 480. If that fits, `wide` becomes 480 and the next trial is
    // 400; if not, `narrow` becomes 480 and the next is 560.
    const int middle = std::midpoint(narrow, wide);
    pango_layout_set_width(layout, middle);
    int taken = 0;
    pango_layout_get_size(layout, &taken, nullptr);
    (taken <= middle && pango_layout_get_line_count(layout) == lines ? wide : narrow) = middle;
  }
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  // The last trial may have failed, so the width is set again to the narrowest that passed, or to
  // the original if none did.
  pango_layout_set_width(layout, wide);
}

// Pango lays out one block at a time: a stretch of a paragraph with one indent. The blocks are joined here,
// because Pango knows neither indents that begin inside a line nor line heights that change.
class Typesetter {
 public:
  // Keeps views of `text` and a reference to `style`, so both must outlive the typesetter. The
  // width is capped because 1e6 * 1024 still fits Pango's int.
  Typesetter(const FormattedText& text, const Style& style, float width, Breaking breaking)
      : text_(text.text),
        spans_(text.spans),
        style_(style),
        width_(width > 0 ? std::min(width, kWidestBox) : 0),
        breaking_(breaking) {}

  // Moves the result out, so it can run only once on a typesetter.
  TypesetText Run() && {
    // `<=` gives an empty text its one line, and "a\n" a second, empty paragraph at [2, 2).
    for (size_t begin = 0; begin <= text_.size();) {
      const size_t end = std::min(text_.find('\n', begin), text_.size());
      // Drops the '\r' of a "\r\n" ending, which Pango would take for a paragraph break.
      AddParagraph(begin, text_.substr(begin, end - begin).ends_with('\r') ? end - 1 : end);
      begin = end + 1;
    }
    StackLines();
    return std::move(result_);
  }

 private:
  using Span = FormattedText::Span;

  // The spans that overlap [begin, end).
  std::span<const Span> SpansIn(size_t begin, size_t end) const {
    // Both searches rely on the spans being in order. With spans [0, 3) and [3, 7), the range [3,
    // 7) yields only the second.
    const auto first = std::ranges::upper_bound(spans_, begin, {}, &Span::end);
    return {first, std::ranges::lower_bound(first, spans_.end(), end, {}, &Span::begin)};
  }

  // At the end of the text there is no byte to look up, so a last empty line takes the format of
  // the last span.
  const Format& FormatAt(size_t index) const {
    static const Format kPlain;
    if (spans_.empty()) return kPlain;
    return index < text_.size() ? SpansIn(index, index + 1).front().format : spans_.back().format;
  }

  void AddParagraph(size_t begin, size_t end) {
    StartLine(begin);
    for (const Span& span : SpansIn(begin, end)) {
      // Compares with the block being gathered, as `begin` moves along with each cut. Neighbouring
      // spans of one indent thus stay in one block and are shaped together.
      if (span.format.indent == FormatAt(begin).indent) continue;
      AddBlock(begin, span.begin);
      begin = span.begin;
    }
    // Runs for an empty paragraph too, which gives its line a height.
    AddBlock(begin, end);
  }

  // The byte a line begins with decides its alignment; a tag further along has no say until the
  // next line.
  void StartLine(size_t begin) {
    result_.lines.push_back(
        {.begin = begin, .end = begin, .align = FormatAt(begin).align.value_or(style_.align)});
  }

  void AddBlock(size_t begin, size_t end) {
    const float indent = FormatAt(begin).indent * width_;
    // A full line leaves no room for the block, which then opens a new one. The test on `begin`
    // keeps a line without text from being followed by another at the same byte.
    if (breaking_ != Breaking::None && result_.lines.back().width >= width_ &&
        begin > result_.lines.back().begin) {
      StartLine(begin);
    }
    // With an indent of 40, a block starts at 40 on a line filled to 30, but at 90 on one filled
    // to 90.
    const float start = std::max(indent, result_.lines.back().width);

    const PangoLayoutPtr layout = Shape(begin, end);
    if (breaking_ != Breaking::None) {
      pango_layout_set_wrap(layout.get(),
                            breaking_ == Breaking::Words ? PANGO_WRAP_WORD : PANGO_WRAP_WORD_CHAR);
      // The layout's left edge is the indent, and only its first line is pushed in further. For a
      // width of 400, an indent of 40 and a start of 90, it is 360.1 wide with a first line moved
      // by 50.
      pango_layout_set_width(layout.get(), pango_units_from_double(width_ - indent + kWrapSlack));
      pango_layout_set_indent(layout.get(), pango_units_from_double(start - indent));
      // An indented paragraph is an item of a list, which reads best at its full width.
      if (style_.balanced && indent == 0 && breaking_ == Breaking::WordsThenLetters) Balance(layout.get());
    }
    // The lines belong to the layout, which has to live until Extend has copied their runs.
    const GSList* const first = pango_layout_get_lines_readonly(layout.get());
    for (const GSList* node = first; node; node = node->next) {
      auto* piece = static_cast<PangoLayoutLine*>(node->data);
      // The first piece continues the current line; each later one comes from a wrap.
      if (node != first) StartLine(begin + piece->start_index);
      Extend(result_.lines.back(), piece, begin, node == first ? start : indent);
    }
  }

  PangoLayoutPtr Shape(size_t begin, size_t end) const {
    PangoLayoutPtr layout(pango_layout_new(ShapingContext()), g_object_unref);
    pango_layout_set_text(layout.get(), text_.data() + begin, end - begin);

    PangoAttrList* attributes = pango_attr_list_new();
    // The list takes ownership of the attribute, so nothing here frees it.
    const auto add = [&](PangoAttribute* attribute, size_t from, size_t to) {
      attribute->start_index = from;
      attribute->end_index = to;
      pango_attr_list_insert(attributes, attribute);
    };
    const auto add_font = [&](const Format& format, size_t from, size_t to) {
      const Weight weight = format.bold ? Weight::Bold : style_.weight;
      // The style's own size plays no part, so widths passed in must be in units of kShapingSize
      // too.
      const float size = kShapingSize * format.size;
      add(pango_attr_family_new(FamiliesFor(style_.font, weight).c_str()), from, to);
      add(pango_attr_weight_new(static_cast<PangoWeight>(weight)), from, to);
      add(pango_attr_size_new_absolute(pango_units_from_double(size)), from, to);
      if (style_.letter_spacing != 0) {
        add(pango_attr_letter_spacing_new(pango_units_from_double(style_.letter_spacing * size)), from, to);
      }
    };

    const size_t all = PANGO_ATTR_INDEX_TO_TEXT_END;
    // Kerning would make the place of a digit depend on its neighbours.
    add(pango_attr_font_features_new(style_.even_digits ? "liga=0,kern=0" : "liga=0"), 0, all);
    // A hyphen that Pango adds at a break inside a word would stand for no byte of the text.
    add(pango_attr_insert_hyphens_new(false), 0, all);
    // An empty block has no stretch to carry a font, and without one its line would get the height
    // of Pango's default.
    if (begin == end) add_font(FormatAt(begin), 0, all);
    uint16_t serial = 0;
    for (const Span& span : SpansIn(begin, end)) {
      // Clips the span to the block and counts from its start: [3, 9) in a block [5, 20) becomes
      // [0, 4).
      const size_t from = std::max(span.begin, begin) - begin, to = std::min(span.end, end) - begin;
      add_font(span.format, from, to);
      // Never painted: a colour of its own keeps each span's glyphs in runs of their own.
      add(pango_attr_foreground_new(++serial, 0, 0), from, to);
    }
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
    return layout;
  }

  // Appends a line of the block that begins at the byte `block`, from `x` on.
  void Extend(Line& line, PangoLayoutLine* piece, size_t block, float x) const {
    PangoRectangle logical;
    pango_layout_line_get_extents(piece, nullptr, &logical);
    // Blocks that share a line each raise it to their own height, so the tallest wins.
    line.ascent = std::max<float>(line.ascent, pango_units_to_double(PANGO_ASCENT(logical)));
    line.descent = std::max<float>(line.descent, pango_units_to_double(PANGO_DESCENT(logical)));
    line.end = block + piece->start_index + piece->length;

    for (const GSList* node = piece->runs; node; node = node->next) {
      // The run needs a copy of its own, because the original goes with the layout.
      GlyphRun run{{pango_glyph_item_copy(static_cast<PangoGlyphItem*>(node->data)), pango_glyph_item_free}};
      run.begin = block + run.glyphs->item->offset;
      run.end = run.begin + run.glyphs->item->length;
      // Holds for the whole run, since Shape keeps runs from crossing spans.
      run.format = FormatAt(run.begin);
      // Has to come before the width is measured, as it changes the advances.
      if (style_.even_digits) EvenOutDigits(run);
      run.x = x;
      run.width = pango_units_to_double(pango_glyph_string_get_width(run.glyphs->glyphs));
      x += run.width;
      line.runs.push_back(std::move(run));
    }
    // This is the right edge, with any indent or gap before the runs included.
    line.width = x;
  }

  void EvenOutDigits(GlyphRun& run) const {
    const PangoGlyphString& string = *run.glyphs->glyphs;
    const int width =
        pango_units_from_double((kEvenDigitWidth + style_.letter_spacing) * kShapingSize * run.format.size);
    for (int i = 0; i < string.num_glyphs; ++i) {
      // log_clusters holds byte offsets within the run, hence the added `run.begin`.
      if (!g_ascii_isdigit(text_[run.begin + string.log_clusters[i]])) continue;
      PangoGlyphGeometry& geometry = string.glyphs[i].geometry;
      // Centres the digit in its cell: one 500 wide in a cell of 600 moves right by 50.
      geometry.x_offset += (width - geometry.width) / 2;
      geometry.width = width;
    }
  }

  void StackLines() {
    const Line* above = nullptr;
    for (Line& line : result_.lines) {
      const float spacing = style_.line_height * FormatAt(line.begin).line_height;
      // A descent of 10 above an ascent of 40 at a spacing of 1.2 puts the baselines 60 apart. The
      // first line has no spacing.
      line.baseline = above ? above->baseline + (above->descent + line.ascent) * spacing : line.ascent;
      // Takes the maximum over all lines, because under a small spacing the last line need not
      // reach lowest.
      result_.size = glm::max(result_.size, {line.width, line.baseline + line.descent});
      above = &line;
    }
  }

  const std::string_view text_;
  const std::span<const Span> spans_;
  const Style& style_;
  const float width_;
  const Breaking breaking_;
  TypesetText result_;
};

}  // namespace

TypesetText Typeset(const FormattedText& text, const Style& style, float width, Breaking breaking) {
  return Typesetter(text, style, width, breaking).Run();
}

}  // namespace resonel::text

#include "engine/text/layout.h"

#include <pango/pango.h>

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/text/typesetter.h"

namespace resonel::text {
namespace {

constexpr float kSmallestSize = 0.01f;
// Halvings of the range of sizes: ends within 2 % of it.
constexpr int kFittingSteps = 6;
// In box units: a box that was sized by Measure fits.
constexpr float kFittingSlack = 0.5f;
// Room in pixels for anti-aliasing and for the underline's rounding.
constexpr float kInkMargin = 1;
// How far a text that is growing or shrinking is stretched before it is rasterised anew.
constexpr float kLargestStretch = 1.25f;
constexpr float kRoundingError = 1.0001f;

FormattedText Read(std::string_view source, const Style& style) {
  return style.rich ? ParseMarkup(source) : Unformatted(source);
}

// Box units per unit of the typeset text.
float UnitFor(float font_size) { return std::max(font_size, kSmallestSize) / kShapingSize; }

// The share of the spare room that lies to the left, or above.
template <typename Alignment>
float SpareShare(Alignment alignment) {
  return static_cast<int>(alignment) / 2.f;
}

// The largest size at which the text fits without a word being broken, or else the smallest allowed.
float FittingSize(const FormattedText& text, const Style& style, Vec2 box) {
  const auto fits = [&](float size) {
    const float unit = UnitFor(size);
    const Vec2 room =
        Typeset(text, style, box.x / unit, style.wrap ? Breaking::Words : Breaking::None).size * unit;
    return room.x <= box.x + kFittingSlack && room.y <= box.y + kFittingSlack;
  };
  if (style.min_size <= 0 || style.min_size >= style.size || fits(style.size)) return style.size;

  float fitting = style.min_size, overflowing = style.size;
  for (int step = 0; step < kFittingSteps; ++step) {
    const float middle = (fitting + overflowing) / 2;
    (fits(middle) ? fitting : overflowing) = middle;
  }
  return fitting;
}

// The bytes before which a caret may stand, in order; the text's end is one.
std::vector<size_t> CaretStops(const std::string& text) {
  std::vector<PangoLogAttr> attributes(g_utf8_strlen(text.data(), text.size()) + 1);
  pango_get_log_attrs(text.data(), text.size(), -1, nullptr, attributes.data(), attributes.size());
  std::vector<size_t> stops;
  size_t index = 0;
  for (const PangoLogAttr& attribute : attributes) {
    if (attribute.is_cursor_position || index == text.size()) stops.push_back(index);
    index += g_utf8_skip[static_cast<unsigned char>(text[index])];
  }
  return stops;
}

}  // namespace

struct Layout::Body {
  // A line's picture, on a sheet of whole pixels around the left end of its baseline.
  struct Picture {
    Rect sheet;
    render::Sprite sprite;
  };

  Vec2 Origin(const Line& line) const {
    const float top = box.y - (box.y - typeset->size.y * unit) * SpareShare(style.vertical_align);
    return {(box.x - line.width * unit) * SpareShare(line.align), top - line.baseline * unit};
  }

  // The part of the line between two distances from its left end.
  Rect Stretch(const Line& line, float from, float to) const {
    const auto [left, right] = std::minmax(from, to);
    return Rect::Between(Origin(line) + Vec2(left, -line.descent) * unit,
                         Origin(line) + Vec2(right, line.ascent) * unit);
  }

  // One picture a line, so that the lines outside a clip cost nothing and no texture grows too tall.
  void MakePictures(float pixels_per_unit) const {
    pictures_scale = pixels_per_unit;
    pictures.clear();
    const float scale = unit * pixels_per_unit;
    for (const Line& line : typeset->lines) {
      Picture& picture = pictures.emplace_back();
      const Rect ink = line.Ink();
      if (ink.Empty()) continue;
      picture.sheet = Rect::Between(glm::floor(ink.Min() * scale - kInkMargin),
                                    glm::ceil(ink.Max() * scale + kInkMargin));
      picture.sprite = render::Sprite::Vector(
          picture.sheet.Size(),
          [line = std::shared_ptr<const Line>(typeset, &line), corner = picture.sheet.Min(), scale,
           color = style.color, italic = style.italic](render::Painter& painter) {
            line->Paint(painter.Translate(-corner), scale, color, italic);
          });
    }
  }

  std::string plain;
  Style style;
  Vec2 box;
  float font_size, unit;
  std::shared_ptr<const TypesetText> typeset;

  mutable std::vector<Picture> pictures;
  mutable float pictures_scale = 0;  // pixels per box unit
};

Layout::Layout() {
  static const auto kEmpty =
      std::make_shared<const Body>(Body{.typeset = std::make_shared<TypesetText>(TypesetText{{Line{}}})});
  body_ = kEmpty;
}

Layout::Layout(std::string_view source, const Style& style, Vec2 box) {
  FormattedText text = Read(source, style);
  const float size = FittingSize(text, style, box), unit = UnitFor(size);
  auto typeset = std::make_shared<TypesetText>(
      Typeset(text, style, box.x / unit, style.wrap ? Breaking::WordsThenLetters : Breaking::None));
  body_ = std::make_shared<Body>(Body{std::move(text.text), style, box, size, unit, std::move(typeset)});
}

const std::string& Layout::plain() const { return body_->plain; }

Vec2 Layout::size() const { return body_->typeset->size * body_->unit; }

float Layout::font_size() const { return body_->font_size; }

int Layout::line_count() const { return body_->typeset->lines.size(); }

void Layout::Draw(render::DrawList& list, Vec2 origin) const {
  const Vec2 scales = list.pen.placement.Scale();
  const float scale = std::max(scales.x, scales.y);
  if (plain().empty() || !std::isnormal(scale)) return;

  const float made_for = body_->pictures_scale;
  const float stretch = list.pen.crisp ? kRoundingError : kLargestStretch;
  if (scale > made_for * stretch || scale < made_for / stretch) body_->MakePictures(scale);

  for (size_t i = 0; i < body_->pictures.size(); ++i) {
    const auto& [sheet, sprite] = body_->pictures[i];
    const Vec2 start = origin + body_->Origin(body_->typeset->lines[i]);
    list.Add(Rect::Between(start + sheet.Min() / body_->pictures_scale,
                           start + sheet.Max() / body_->pictures_scale),
             sprite);
  }
}

std::vector<Layout::Link> Layout::Links() const {
  std::vector<Link> links;
  for (const Line& line : body_->typeset->lines) {
    const GlyphRun* previous = nullptr;
    for (const GlyphRun& run : line.runs) {
      const bool continues = previous && previous->format.link == run.format.link;
      previous = &run;
      if (!run.format.link) continue;
      if (links.empty() || links.back().id != run.format.link) links.push_back({*run.format.link});

      std::vector<Rect>& rects = links.back().rects;
      const Rect rect = body_->Stretch(line, run.x, run.x + run.width);
      if (continues) {
        rects.back() = Rect::Between(rects.back().Min(), rect.Max());
      } else {
        rects.push_back(rect);
      }
    }
  }
  return links;
}

std::optional<std::string> Layout::LinkAt(Vec2 point, float reach) const {
  for (const auto& [id, rects] : Links()) {
    for (const Rect& rect : rects) {
      if (Rect::Between(rect.Min() - reach, rect.Max() + reach).Contains(point)) return id;
    }
  }
  return std::nullopt;
}

Rect Layout::CaretAt(size_t index) const {
  const std::vector<Line>& lines = body_->typeset->lines;
  const Line& line = *std::prev(std::ranges::upper_bound(lines, index, {}, &Line::begin));
  // The last run that begins at or before the index, in the order of reading.
  const GlyphRun* holder = nullptr;
  for (const GlyphRun& run : line.runs) {
    if (run.begin <= index && (!holder || run.begin > holder->begin)) holder = &run;
  }
  const float x = holder ? holder->CaretX(plain(), index) : line.width;
  return body_->Stretch(line, x, x);
}

size_t Layout::IndexAt(Vec2 point) const {
  const std::vector<Line>& lines = body_->typeset->lines;
  const auto line = std::ranges::min_element(lines, {}, [&](const Line& candidate) {
    return std::abs(body_->Stretch(candidate, 0, 0).Center().y - point.y);
  });
  if (line->runs.empty()) return line->begin;

  const float x = (point.x - body_->Origin(*line).x) / body_->unit;
  const auto run = std::ranges::min_element(line->runs, {}, [&](const GlyphRun& candidate) {
    return std::max(candidate.x - x, x - candidate.x - candidate.width);
  });
  const size_t after = NextIndex(run->IndexAt(plain(), x)), before = PreviousIndex(after);
  // The end of a wrapped line is also the start of the next, where the caret would show.
  const bool wraps_there = std::next(line) != lines.end() && std::next(line)->begin == after;
  const auto distance = [&](size_t index) { return std::abs(run->CaretX(plain(), index) - x); };
  return wraps_there || distance(before) <= distance(after) ? before : after;
}

std::vector<Rect> Layout::RectsBetween(size_t begin, size_t end) const {
  std::vector<Rect> rects;
  for (const Line& line : body_->typeset->lines) {
    for (const GlyphRun& run : line.runs) {
      if (std::max(begin, run.begin) >= std::min(end, run.end)) continue;
      rects.push_back(body_->Stretch(line, run.CaretX(plain(), begin), run.CaretX(plain(), end)));
    }
  }
  return rects;
}

size_t Layout::NextIndex(size_t index) const {
  const std::vector<size_t> stops = CaretStops(plain());
  const auto next = std::ranges::upper_bound(stops, index);
  return next == stops.end() ? plain().size() : *next;
}

size_t Layout::PreviousIndex(size_t index) const {
  const std::vector<size_t> stops = CaretStops(plain());
  const auto here = std::ranges::lower_bound(stops, index);
  return here == stops.begin() ? 0 : *std::prev(here);
}

Vec2 Measure(std::string_view source, const Style& style, std::optional<float> width) {
  const float unit = UnitFor(style.size);
  const Breaking breaking = width && style.wrap ? Breaking::WordsThenLetters : Breaking::None;
  return Typeset(Read(source, style), style, width.value_or(0) / unit, breaking).size * unit;
}

}  // namespace resonel::text

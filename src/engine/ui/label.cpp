/*
 * Shapes a text when it is first needed and keeps the results until the text, the style or the
 * size asked for changes. Drawing and link lookup share the shaped lines, while the preferred
 * sizes are measured and kept separately.
 */
#include "engine/ui/label.h"

namespace resonel::ui {
namespace {

// Keeps a text that is given exactly its width from wrapping over a rounding error.
constexpr float kWidthSlack = 1;

}  // namespace

Label::Label(std::string text, const text::Style& style)
    : Visual(style.color), text_(std::move(text)), style_(style) {}

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

void Label::SetStyle(const text::Style& style) {
  style_ = style;
  SetColor(style.color);
  Changed();
}

void Label::Changed() {
  lines_size_ = preferred_size_ = std::nullopt;
  preferred_width_.reset();
  InvalidateLayout();
  RedrawIfShown(*this);
}

const text::Layout& Label::Lines() { return LinesIn(BoxOf(object()).Size()); }

const text::Layout& Label::LinesIn(Vec2 size) {
  // Alpha stays out of the shaped lines and comes in through Tint, so a fade does not shape the
  // text again. A change of the colour itself does.
  const Color ink = color().WithAlpha(1);
  if (lines_size_ != size || style_.color != ink) {
    style_.color = ink;
    lines_ = text::Layout(text_, style_, size);
    lines_size_ = size;
  }
  return lines_;
}

std::optional<std::string> Label::LinkAt(Vec2 pixel) {
  const Box& box = BoxOf(object());
  // The subtraction moves the origin to the box's lower left corner, from which the lines are
  // measured.
  return Lines().LinkAt(box.FromScreen(pixel) - box.LocalRect().Min(), link_reach);
}

float Label::PreferredWidth() {
  // A measured width of 41.2 becomes 42 + 1 = 43.
  if (!preferred_width_) preferred_width_ = std::ceil(text::Measure(text_, style_).x) + kWidthSlack;
  return *preferred_width_;
}

float Label::PreferredHeight(float width) {
  if (text_.empty()) return 0;
  // The height is kept for one width only; asking for another measures again and replaces it.
  if (!preferred_size_ || preferred_size_->x != width) {
    preferred_size_ = Vec2(width, std::ceil(text::Measure(text_, style_, width).y));
  }
  return preferred_size_->y;
}

void Label::Draw(render::DrawList& list, const Rect& rect) { LinesIn(rect.Size()).Draw(list, rect.Min()); }

}  // namespace resonel::ui

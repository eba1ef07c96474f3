#pragma once

#include <optional>
#include <string>

#include "engine/text/layout.h"
#include "engine/ui/layout.h"
#include "engine/ui/visual.h"

namespace resonel::ui {

// A rich text (see engine/text/markup.h) inside its object's box. Its colour starts as the style's, and
// applies where no tag names another; its alpha applies to all.
class Label final : public Visual, public Measurable {
 public:
  explicit Label(std::string text = {}, const text::Style& style = {});

  // How far beside a link a press still counts as on it.
  float link_reach = 0;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  const text::Style& style() const { return style_; }
  void SetStyle(const text::Style& style);

  // The text as it lies in the box now, measured from the box's lower left corner.
  const text::Layout& Lines();
  // The id of the link under a screen pixel.
  std::optional<std::string> LinkAt(Vec2 pixel);

  float PreferredWidth() override;
  float PreferredHeight(float width) override;

 private:
  void Draw(render::DrawList& list, const Rect& rect) override;
  Color Tint() const override { return kWhite.WithAlpha(alpha()); }

  const text::Layout& LinesIn(Vec2 size);
  void Changed();

  std::string text_;
  text::Style style_;

  // Shaping is dear, so each result is kept with what it was made for.
  text::Layout lines_;
  std::optional<Vec2> lines_size_;
  std::optional<float> preferred_width_;
  std::optional<Vec2> preferred_size_;
};

}  // namespace resonel::ui

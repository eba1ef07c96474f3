#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/text/style.h"

namespace resonel::render {
class DrawList;
}

namespace resonel::text {

// A text, shaped and broken into lines inside a box. It never changes, and copies are cheap: keep it until
// the text, the style or the box's size changes. Making one draws nothing.
//
// Points and rectangles are in the box's units, from its lower left corner. Indices are bytes of `plain()`. A
// text that does not fit runs over the box's edges.
class Layout {
 public:
  struct Link {
    std::string id;
    std::vector<Rect> rects;  // one for each piece of a line that it covers
  };

  // An empty text.
  Layout();
  Layout(std::string_view source, const Style& style, Vec2 box);

  // The text without its tags, as valid UTF-8.
  const std::string& plain() const;
  // The room that the lines take.
  Vec2 size() const;
  // The style's size, or what auto-size has made of it.
  float font_size() const;
  int line_count() const;

  // Adds the text, with the box's lower left corner at `origin`. Fade it with the pen's tint, which needs no
  // new layout and no new texture.
  void Draw(render::DrawList& list, Vec2 origin) const;

  std::vector<Link> Links() const;
  std::optional<std::string> LinkAt(Vec2 point, float reach = 0) const;

  // Where the caret stands before the character at `index`: no width, and as tall as the line.
  Rect CaretAt(size_t index) const;
  // The caret position nearest to the point.
  size_t IndexAt(Vec2 point) const;
  std::vector<Rect> RectsBetween(size_t begin, size_t end) const;
  // The neighbouring caret positions: an emoji, or a letter with its accents, is one step.
  size_t NextIndex(size_t index) const;
  size_t PreviousIndex(size_t index) const;

 private:
  struct Body;

  std::shared_ptr<const Body> body_;
};

// The room a text takes at the style's full size: wrapped at `width`, or on unbroken lines without one.
Vec2 Measure(std::string_view source, const Style& style, std::optional<float> width = std::nullopt);

}  // namespace resonel::text

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/text/style.h"

// Rich text knows these tags:
//
//   <b> <i> <u>  <color=green> <color=#A3C97A> <#8058A465>  <size=80%>  <line-height=120%>
//   <align=left>  <indent=10%>  <link='id'>
//
// Each kind nests by itself, so tags may be closed in any order or left open. Anything else is plain text.
namespace resonel::text {

// What the tags ask of a stretch of text.
struct Format {
  bool bold = false, italic = false, underline = false;
  std::optional<Color> color;
  float size = 1;         // times the style's
  float line_height = 1;  // times the style's
  std::optional<Align> align;
  float indent = 0;  // as a fraction of the box's width
  std::optional<std::string> link;

  bool operator==(const Format&) const = default;
};

// A text without its tags.
struct FormattedText {
  struct Span {
    size_t begin, end;  // bytes of `text`
    Format format;
  };

  std::string text;         // valid UTF-8
  std::vector<Span> spans;  // in order, covering all of it
};

FormattedText ParseMarkup(std::string_view source);
// The same for a text whose tags are not to be read.
FormattedText Unformatted(std::string_view source);

// Replaces every byte that is not part of a character, and every null, with U+FFFD.
std::string ValidUtf8(std::string_view bytes);

}  // namespace resonel::text

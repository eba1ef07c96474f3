/*
 * Turns tagged text into plain text and spans, each a byte range with the format in force there.
 * Parser splits the source into tags and plain pieces; a tag changes the current format through
 * the Nest of its property, and a piece is appended under that format. A tag that is unknown or
 * malformed stays in the text as written. The source is made valid UTF-8 first, so the spans count
 * bytes of the repaired text.
 */
#include "engine/text/markup.h"

#include <glib.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/base/geometry.h"
#include "engine/base/strings.h"

namespace resonel::text {
namespace {

constexpr std::string_view kReplacementCharacter = "\uFFFD";
constexpr float kLargestPercentage = 1000;

// Softened, so that each can be read on a dark ground.
constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"black", 0x000000},  {"white", 0xFFFFFF}, {"grey", 0x9E9E9E}, {"red", 0xF2706B},   {"orange", 0xF2A65A},
    {"yellow", 0xF2D864}, {"green", 0xA3C97A}, {"blue", 0x7FB2F0}, {"purple", 0xB98CF0}};

std::string_view Unquoted(std::string_view value) {
  // The size check keeps a lone quote from serving as both ends.
  const bool quoted =
      value.size() >= 2 && value.front() == value.back() && (value.front() == '"' || value.front() == '\'');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

// RGB, RGBA, RRGGBB or RRGGBBAA.
std::optional<Color> ParseHex(std::string_view digits) {
  const size_t count = digits.size();
  if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;
  const size_t per_channel = count <= 4 ? 1 : 2;
  // Alpha stays 1 when the digits give only three channels.
  Vec4 channels(1);
  for (size_t i = 0; i < count / per_channel; ++i) {
    const int high = g_ascii_xdigit_value(digits[i * per_channel]);
    // With one digit per channel this is the same digit as `high`, so F80 reads as FF, 88, 00.
    // With two, channel 1 takes digits 2 and 3.
    const int low = g_ascii_xdigit_value(digits[(i + 1) * per_channel - 1]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i] = (high << 4 | low) / 255.f;
  }
  return Color{channels.r, channels.g, channels.b, channels.a};
}

std::optional<Color> ParseColor(std::string_view value) {
  if (value.starts_with('#')) return ParseHex(value.substr(1));
  for (const auto& [name, rgb] : kNamedColors) {
    if (name == Lowered(value)) return Color::Hex(rgb);
  }
  return std::nullopt;
}

// As a factor.
std::optional<float> ParsePercentage(std::string_view value, float least, float most = kLargestPercentage) {
  float percent = 0;
  const auto [rest, error] = std::from_chars(value.begin(), value.end(), percent);
  // Exactly a percent sign must follow the number: "50%" gives 0.5, while "50" and "50 %" are
  // refused.
  const bool well_formed = error == std::errc() && std::string_view(rest, value.end()) == "%";
  // Put as a negation so that NaN, which from_chars can read, is refused too.
  if (!well_formed || !(percent >= least && percent <= most)) return std::nullopt;
  return percent / 100;
}

std::optional<Align> ParseAlign(std::string_view value) {
  const std::string name = Lowered(value);
  if (name == "left") return Align::Left;
  if (name == "center") return Align::Center;
  if (name == "right") return Align::Right;
  return std::nullopt;
}

struct Tag {
  explicit Tag(std::string_view inside) {
    // Short for color=, so the closing tag is </color>. The value keeps its '#', by which
    // ParseColor knows it.
    if (inside.starts_with('#')) {
      name = "color";
      value = inside;
      return;
    }
    closing = inside.starts_with('/');
    if (closing) inside.remove_prefix(1);
    const size_t equals = inside.find('=');
    name = Lowered(inside.substr(0, equals));
    if (equals != inside.npos) value = Unquoted(inside.substr(equals + 1));
  }

  bool closing = false;
  std::string name;
  // Unset without an '=', which tells <b> from <b=>. It views the source, so a Tag must not
  // outlive that.
  std::optional<std::string_view> value;
};

// The open tags of one kind.
template <typename T>
class Nest {
 public:
  // `parsed` is the tag's value, if it has a valid one. False for a tag that is broken.
  bool Apply(const Tag& tag, std::optional<T> parsed, T& current) {
    // An opening tag needs a valid value and a closing tag must have none. Refusing comes before
    // any change, since the caller then prints the tag as text.
    if (tag.closing ? tag.value.has_value() : !parsed) return false;
    if (!tag.closing) {
      // Saves the outer value for the closing tag. Values replace each other and do not multiply:
      // 200% inside 50% is 200%, and 50% returns afterwards.
      outer_.push_back(std::exchange(current, *std::move(parsed)));
    } else if (!outer_.empty()) {
      current = std::move(outer_.back());
      outer_.pop_back();
    }
    // A closing tag with nothing to close also ends here: it changes nothing but is still dropped
    // from the text.
    return true;
  }

 private:
  std::vector<T> outer_;
};

class Parser {
 public:
  // Good for one call on a temporary, as the result is moved out.
  FormattedText Parse(std::string_view source) && {
    while (!source.empty()) {
      // Starts at 1 to pass over the opening bracket. Another '<' or a line break before the '>'
      // rules a tag out, so in "<<b>" the first bracket is text and <b> is still a tag.
      const size_t end = source.find_first_of("<>\n", 1);
      const bool bracketed = source.front() == '<' && end != source.npos && source[end] == '>';
      if (bracketed && Apply(Tag(source.substr(1, end - 1)))) {
        source.remove_prefix(end + 1);
        continue;
      }
      // Starting at 1 again lets a refused '<' go out as text, so each pass consumes at least one
      // byte and the loop ends.
      const std::string_view plain = source.substr(0, source.find('<', 1));
      Append(plain);
      source.remove_prefix(plain.size());
    }
    return std::move(result_);
  }

 private:
  // A tag's value for a property that is unset by default.
  template <typename T>
  static std::optional<std::optional<T>> Set(std::optional<T> value) {
    // The outer optional tells whether the tag is valid, the inner one holds the property. Without
    // this step a bad value would count as a valid tag that unsets the property.
    if (!value) return std::nullopt;
    return std::make_optional(std::move(value));
  }

  bool Apply(const Tag& tag) {
    const std::string_view value = tag.value.value_or("");
    // A flag takes no value, so <b=1> is refused.
    const std::optional<bool> on = tag.value ? std::nullopt : std::optional(true);
    if (tag.name == "b") return bold_.Apply(tag, on, format_.bold);
    if (tag.name == "i") return italic_.Apply(tag, on, format_.italic);
    if (tag.name == "u") return underline_.Apply(tag, on, format_.underline);
    if (tag.name == "color") return color_.Apply(tag, Set(ParseColor(value)), format_.color);
    if (tag.name == "size") return size_.Apply(tag, ParsePercentage(value, 1), format_.size);
    if (tag.name == "line-height")
      return line_height_.Apply(tag, ParsePercentage(value, 0), format_.line_height);
    if (tag.name == "align") return align_.Apply(tag, Set(ParseAlign(value)), format_.align);
    if (tag.name == "indent") return indent_.Apply(tag, ParsePercentage(value, 0, 100), format_.indent);
    if (tag.name == "link") return link_.Apply(tag, Set(std::optional<std::string>(tag.value)), format_.link);
    return false;
  }

  void Append(std::string_view plain) {
    auto& [text, spans] = result_;
    // Spans follow each other without gaps, and a new one starts only when the format differs:
    // "a<b></b>c" makes a single span.
    if (spans.empty() || spans.back().format != format_) spans.push_back({text.size(), text.size(), format_});
    text += plain;
    spans.back().end = text.size();
  }

  FormattedText result_;
  Format format_;
  // One nest for each property lets tags overlap: in <b>x<i>y</b>z</i> the z is italic but not
  // bold.
  Nest<bool> bold_, italic_, underline_;
  Nest<float> size_, line_height_, indent_;
  Nest<std::optional<Color>> color_;
  Nest<std::optional<Align>> align_;
  Nest<std::optional<std::string>> link_;
};

}  // namespace

// The repaired string is a temporary that lives until Parse returns, which is as long as the
// parser's views need it.
FormattedText ParseMarkup(std::string_view source) { return Parser().Parse(ValidUtf8(source)); }

FormattedText Unformatted(std::string_view source) {
  FormattedText result{ValidUtf8(source)};
  if (!result.text.empty()) result.spans.push_back({0, result.text.size(), {}});
  return result;
}

std::string ValidUtf8(std::string_view bytes) {
  std::string valid;
  while (!bytes.empty()) {
    const char* end = nullptr;
    const bool whole = g_utf8_validate_len(bytes.data(), bytes.size(), &end);
    valid.append(bytes.data(), end);
    if (whole) break;
    valid += kReplacementCharacter;
    // Skips only the byte at which validation stopped and tries again from the next, so a
    // character cut off after two of its three bytes becomes two replacement characters.
    bytes.remove_prefix(end - bytes.data() + 1);
  }
  return valid;
}

}  // namespace resonel::text

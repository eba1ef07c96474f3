/*
 * Checks what ParseMarkup makes of a source: the text without its tags, and spans that each give a
 * stretch of that text one Format. FormatOf finds the span around a word, so a test can name the
 * piece it means. Sources that hold no valid tag must come through unchanged, in a single plain
 * span.
 */
#include "engine/text/markup.h"

#include <gmock/gmock.h>

namespace resonel::text {
namespace {

// The format in which the first `piece` of the text is shown.
Format FormatOf(std::string_view source, std::string_view piece) {
  const FormattedText parsed = ParseMarkup(source);
  const size_t index = parsed.text.find(piece);
  for (const auto& span : parsed.spans) {
    // The piece must lie within one span. If the format changes inside it, the test fails instead
    // of accepting a part.
    if (span.begin <= index && index + piece.size() <= span.end) return span.format;
  }
  ADD_FAILURE() << piece << " has no single format in " << parsed.text;
  return {};
}

TEST(Markup, ReadsEveryTag) {
  // Percentages become fractions, 62.5% being 0.625. Three hex digits are doubled, f80 to FF8800,
  // and a fourth pair is the opacity.
  const std::pair<const char*, Format> cases[] = {
      {"<b>x", {.bold = true}},
      {"<I>x", {.italic = true}},
      {"<u>x", {.underline = true}},
      {"<color=#A3C97A>x", {.color = Color::Hex(0xA3C97A)}},
      {"<color=\"white\">x", {.color = kWhite}},
      {"<#8058A465>x", {.color = Color::Hex(0x8058A4, 0x65 / 255.f)}},
      {"<#f80>x", {.color = Color::Hex(0xFF8800)}},
      {"<size=62.5%>x", {.size = 0.625f}},
      {"<line-height=120%>x", {.line_height = 1.2f}},
      {"<align=right>x", {.align = Align::Right}},
      {"<indent=10%>x", {.indent = 0.1f}},
      {"<link='signUp'>x", {.link = "signUp"}},
      {"<link=\"https://a.example/?b=c\">x", {.link = "https://a.example/?b=c"}},
  };
  for (const auto& [source, format] : cases) {
    EXPECT_EQ(ParseMarkup(source).text, "x");
    EXPECT_TRUE(FormatOf(source, "x") == format) << source;
  }
}

TEST(Markup, TagsCloseInAnyOrderOrNever) {
  // A closing tag ends the latest open one of its kind: the first closing color goes back from
  // white to red, the second to none. The leading one closes nothing and leaves no text.
  const char* source =
      "</b><link='id'><#F00><b><u>one</b>two<color=white>three</u></link></color>four</color><i>five";
  const Color red{1, 0, 0};
  EXPECT_EQ(ParseMarkup(source).text, "onetwothreefourfive");
  EXPECT_TRUE(FormatOf(source, "one") ==
              (Format{.bold = true, .underline = true, .color = red, .link = "id"}));
  EXPECT_TRUE(FormatOf(source, "two") == (Format{.underline = true, .color = red, .link = "id"}));
  EXPECT_EQ(FormatOf(source, "three").color, kWhite);
  EXPECT_TRUE(FormatOf(source, "four") == Format{.color = red});
  EXPECT_TRUE(FormatOf(source, "five") == Format{.italic = true});
}

TEST(Markup, WhatIsUnknownOrBrokenStaysText) {
  for (const char* source : {"1 < 2 > 0", "<", "<>", "</>", "<b", "<blink>", "<b=1>", "<color=mauve>",
                             "<#12345>", "<#GG0000>", "<size=80>", "<size=0%>", "<size=1e9%>", "<size=nan%>",
                             "<indent=101%>", "<align=up>", "<link>", "</color=red>", "<link='a\nb'>"}) {
    const FormattedText parsed = ParseMarkup(source);
    EXPECT_EQ(parsed.text, source);
    ASSERT_EQ(parsed.spans.size(), 1u) << source;
    EXPECT_TRUE(parsed.spans[0].format == Format{}) << source;
  }
  EXPECT_EQ(ParseMarkup("<<b>3").text, "<3");
  EXPECT_EQ(Unformatted("<b>x</b>").text, "<b>x</b>");
}

TEST(Markup, InvalidBytesAreReplaced) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the zero byte in the literal. It is replaced too, and each byte of the
  // cut-off sequence at the end gives a mark of its own.
  EXPECT_EQ(ValidUtf8("a\xFFz\0é\xE2\x82"sv), "a\uFFFDz\uFFFDé\uFFFD\uFFFD");
  // C3 begins a two-byte character, but the closing tag after it must not be swallowed.
  EXPECT_EQ(ParseMarkup("<b>\xC3</b>").text, "\uFFFD");
}

}  // namespace
}  // namespace resonel::text

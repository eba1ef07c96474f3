/*
 * Checks how a text and a style become lines, carets and pictures inside a box. Many expectations
 * are built from what Measure reports, such as the width of the unbroken sentence, so they don't
 * depend on exact letter widths. Positions are byte offsets into the text left once the tags are
 * read, and y grows upwards. The tests at the end draw layouts and look at the inked pixels.
 */
#include "engine/text/layout.h"

#include <random>

#include "support/picture_test.h"

namespace resonel::text {
namespace {

using testing::ElementsAre;

constexpr Style kTopLeft{.size = 40, .align = Align::Left, .vertical_align = VerticalAlign::Top};
constexpr Vec2 kBox{600, 400};
constexpr char kSentence[] = "The bowl rings softly through the evening air";

// The caret before the first `piece` of the text.
Rect StartOf(const Layout& layout, std::string_view piece) {
  return layout.CaretAt(layout.plain().find(piece));
}

TEST(TextLayout, WrapsAtWordsAndThenAtLetters) {
  const Vec2 unbroken = Measure(kSentence, kTopLeft);
  EXPECT_EQ(Layout(kSentence, kTopLeft, unbroken).line_count(), 1) << "in a box of its own size";

  // Five units too narrow for a single line, so the last word moves down and starts at x 0.
  const Layout wrapped(kSentence, kTopLeft, {unbroken.x - 5, 400});
  EXPECT_EQ(wrapped.line_count(), 2);
  EXPECT_EQ(StartOf(wrapped, "air").x, 0);
  EXPECT_EQ(wrapped.size(), Measure(kSentence, kTopLeft, unbroken.x - 5));
  EXPECT_FLOAT_EQ(wrapped.size().y, 2 * unbroken.y);

  EXPECT_LE(Layout(std::string(100, 'm'), kTopLeft, kBox).size().x, kBox.x);
  EXPECT_EQ(Layout(kSentence, {.wrap = false}, {50, 50}).line_count(), 1);
  // Four lines: a, an empty one, b, and an empty one opened by the last newline. A carriage return
  // with its newline is one break.
  EXPECT_EQ(Layout("a\r\n\nb\n", kTopLeft, kBox).line_count(), 4);
}

TEST(TextLayout, BalancingEvensTheLinesOutAndSplitsNoWord) {
  Style balanced = kTopLeft;
  balanced.balanced = true;
  // At 95% of the full width, filling the first line would leave little for the second. Balanced,
  // the wider line must stay under 0.95 * 0.65, about 62% of the full width.
  const Vec2 box{Measure(kSentence, kTopLeft).x * 0.95f, 400};
  const Layout even(kSentence, balanced, box);
  EXPECT_EQ(even.line_count(), 2);
  EXPECT_LT(even.size().x, box.x * 0.65f);
  // The widest line must be the whole address by itself, with "to" on a line above it.
  EXPECT_NEAR(Layout("to support@resonel.example", balanced, {520, 400}).size().x,
              Measure("support@resonel.example", kTopLeft).x, 1);
}

TEST(TextLayout, AlignsByStyleAndByTag) {
  // The room left around the text. As y grows upwards, Top leaves spare.y below the text and
  // Bottom leaves 0.
  const Vec2 size = Measure("Om", kTopLeft), spare = kBox - size;
  const struct {
    const char* source;
    Align align;
    VerticalAlign vertical;
    Vec2 corner;
  } cases[] = {{"Om", Align::Left, VerticalAlign::Top, {0, spare.y}},
               {"Om", Align::Center, VerticalAlign::Middle, spare / 2.f},
               {"Om", Align::Right, VerticalAlign::Bottom, {spare.x, 0}},
               {"<align=left>Om", Align::Right, VerticalAlign::Bottom, {0, 0}}};
  for (const auto& [source, align, vertical, corner] : cases) {
    const Layout layout(source, {.size = 40, .align = align, .vertical_align = vertical}, kBox);
    EXPECT_LT(glm::distance(layout.CaretAt(0).Min(), corner), 0.01f) << source << static_cast<int>(align);
  }
}

TEST(TextLayout, AnIndentMakesAHangingBullet) {
  const Layout list(fmt::format("- <indent=10%>{}</indent>\n+ <indent=10%>Next</indent>", kSentence),
                    kTopLeft, kBox);
  // The first item wraps onto two lines and the second takes the third. An indent of 10% is 60 of
  // the box's 600 units.
  ASSERT_EQ(list.line_count(), 3);
  EXPECT_EQ(StartOf(list, "The").y, StartOf(list, "-").y);
  EXPECT_NEAR(StartOf(list, "The").x, 60, 0.01f);
  // The index at x 0 is the first one on the wrapped line, and its caret shows that this line
  // starts at the indent too.
  EXPECT_NEAR(list.CaretAt(list.IndexAt({0, StartOf(list, "air").Center().y})).x, 60, 0.01f);
  EXPECT_EQ(StartOf(list, "+").x, 0);
  EXPECT_NEAR(StartOf(list, "Next").x, 60, 0.01f);
}

TEST(TextLayout, TagsAndStylesChangeTheRoomTaken) {
  const Vec2 plain = Measure("Bowl\nBowl", kTopLeft);
  EXPECT_LT(glm::distance(Measure("<size=50%>Bowl\nBowl", kTopLeft), plain / 2.f), 0.5f);
  // One of the two lines doubles, so a height of 2h becomes 3h, 1.5 times as much.
  EXPECT_NEAR(Measure("Bowl<line-height=200%>\nBowl", kTopLeft).y, plain.y * 1.5f, 0.01f);
  EXPECT_GT(Measure("<b>Bowl", kTopLeft).x, plain.x + 1);
  EXPECT_LT(Measure("Bowl", {.weight = Weight::Regular}).x, plain.x - 1);
  EXPECT_GT(Measure("<b>Bowl", {.rich = false}).x, plain.x + 40);
  // Both texts have four digits and the same other characters, so equal sizes mean that a narrow 1
  // takes as much room as a 0.
  EXPECT_EQ(Measure("11 : 17", {.even_digits = true}), Measure("40 : 08", {.even_digits = true}));
}

TEST(TextLayout, AutoSizeShrinksJustEnough) {
  const Style style{.size = 60, .min_size = 20};
  EXPECT_EQ(Layout("Om", style, kBox).font_size(), 60);
  EXPECT_EQ(Layout(kSentence, style, {100, 20}).font_size(), 20);

  const Layout fitted(kSentence, style, {400, 130});
  EXPECT_LE(fitted.size().y, 130.5f);
  // One unit larger would overflow, so the size found is less than one unit below the largest that
  // fits.
  EXPECT_GT(Measure(kSentence, {.size = fitted.font_size() + 1}, 400).y, 130);
  EXPECT_EQ(Layout("Svadhisthana", style, {250, 400}).line_count(), 1) << "shrinks rather than break a word";
}

TEST(TextLayout, FindsLinksOnEveryLineTheyCover) {
  const Layout layout("Go <link='signUp'><u>Sign</u> in\nnow</link> or <link=later>later", kTopLeft, kBox);
  const auto link_at = [&](std::string_view piece) {
    return layout.LinkAt(StartOf(layout, piece).Center() + Vec2(5, 0)).value_or("none");
  };
  EXPECT_THAT((std::array{link_at("Go"), link_at("Sign"), link_at("in"), link_at("now"), link_at("or"),
                          link_at("later")}),
              ElementsAre("none", "signUp", "signUp", "signUp", "none", "later"));
  EXPECT_EQ(layout.LinkAt({590, 390}), std::nullopt);
  ASSERT_EQ(layout.Links().size(), 2u);
  // One rectangle for each line, although the underline changes the format within the first.
  EXPECT_EQ(layout.Links()[0].rects.size(), 2u);
}

TEST(TextLayout, TheCaretStepsOverWholeCharacters) {
  const Layout layout("ae\u0301🙏🏽\nz", kTopLeft, kBox);
  // Byte offsets: a takes 1, e with its accent 1 + 2, the emoji with its skin tone 4 + 4, the
  // newline and z 1 each. No stop falls inside a combined character.
  const std::vector<size_t> stops{0, 1, 4, 12, 13, 14};
  for (size_t i = 0; i < stops.size(); ++i) {
    EXPECT_EQ(layout.NextIndex(stops[i]), stops[std::min(i + 1, stops.size() - 1)]);
    EXPECT_EQ(layout.PreviousIndex(stops[i]), stops[i == 0 ? 0 : i - 1]);
    for (const float miss : {-4, 4}) {
      EXPECT_EQ(layout.IndexAt(layout.CaretAt(stops[i]).Center() + Vec2(miss, 0)), stops[i]) << miss;
    }
  }
  // A point outside the text goes to the nearest line: here the end of the first, before its
  // newline, and below the end of the last.
  EXPECT_EQ(layout.IndexAt({9999, 9999}), 12u);
  EXPECT_EQ(layout.IndexAt({9999, -9999}), 14u);
  EXPECT_THAT(layout.RectsBetween(1, 4),
              ElementsAre(Rect::Between(layout.CaretAt(1).Min(), layout.CaretAt(4).Max())));
  EXPECT_EQ(Layout("", kTopLeft, kBox).CaretAt(0), Layout("a", kTopLeft, kBox).CaretAt(0));
}

TEST(TextLayout, RightToLeftTextRunsLeftwards) {
  const Layout layout("שלום", kTopLeft, kBox);
  // Each letter takes two bytes, so the carets at 0, 2, 4, 6 and 8 must lie ever further left.
  for (size_t index = 0; index < 8; index += 2) {
    EXPECT_GT(layout.CaretAt(index).x, layout.CaretAt(index + 2).x);
    EXPECT_EQ(layout.IndexAt(layout.CaretAt(index).Center()), index);
  }
}

class TextPicture : public PictureTest {
 protected:
  render::Bitmap Show(std::string_view source, Vec2 origin = {}, float scale = 1) {
    // Font size and box grow as the scale shrinks, so the same pixels are covered: at 0.25, size
    // 160 in a box of 400 is drawn at a quarter.
    const Layout layout(source, {.size = 40 / scale}, Vec2(100 / scale));
    return Picture([&](render::DrawList& list) {
      list.pen.placement = {.x_axis = {scale, 0}, .y_axis = {0, scale}};
      layout.Draw(list, origin);
    });
  }
  static bool Inked(Color color) { return color.r + color.g + color.b > 0.3f; }
};

TEST_F(TextPicture, LooksTheSameAtAnyScaleAndBetweenPixels) {
  const render::Bitmap plain = Show("Hug");
  EXPECT_NEAR(BoundsOf(plain, Inked).Center().x, 50, 2);
  EXPECT_TRUE(Show("Hug", {}, 0.25f) == plain);
  const Rect moved = BoundsOf(Show("Hug", {0.3f, 0.3f}), Inked);
  EXPECT_EQ(moved.Size(), BoundsOf(plain, Inked).Size());
}

TEST_F(TextPicture, ShowsColorsUnderlinesSlantsAndEmoji) {
  // Green isn't looked at, so yellow passes as well as red, which matters for the emoji below.
  const auto red = [](Color color) { return color.r > color.b + 0.3f; };
  EXPECT_GT(BoundsOf(Show("H<#F00>H"), red).x, 50);
  EXPECT_FALSE(BoundsOf(Show("✨"), red).Empty());
  EXPECT_LT(BoundsOf(Show("<u>H"), Inked).y, BoundsOf(Show("H"), Inked).y - 4);
  EXPECT_GT(BoundsOf(Show("<i>H"), Inked).Max().x, BoundsOf(Show("H"), Inked).Max().x + 3);
}

TEST_F(TextPicture, SurvivesAnyText) {
  const char* pieces[] = {"a",
                          " ",
                          "word ",
                          "\n",
                          "\r",
                          "\t",
                          "\xFF",
                          "\xE2\x82",
                          "👩‍👩‍👧",
                          "ש",
                          "م",
                          "\u202E",
                          "\u2029",
                          "\u0301",
                          "日",
                          "<b>",
                          "</indent>",
                          "<link=a>",
                          "<",
                          "17",
                          "<u>",
                          "\u00AD",
                          "\u200B",
                          "<indent=100%>",
                          "<size=1000%>",
                          "<size=1%>"};
  // The fixed seed gives the same 150 texts on each run. Each joins up to 15 pieces, broken UTF-8
  // and extreme tags among them, in a box 0, 50 or 100 wide.
  std::mt19937 random(1);
  for (int round = 0; round < 150; ++round) {
    std::string source;
    for (int count = random() % 16; count > 0; --count) source += pieces[random() % std::size(pieces)];
    SCOPED_TRACE(source);
    const Layout layout(source, {.size = 20, .min_size = 10.f * (round % 2), .even_digits = round % 3 == 0},
                        Vec2(random() % 3 * 50));
    const size_t length = layout.plain().size();
    // This loop ends only if NextIndex keeps moving forward.
    for (size_t index = 0; index < length; index = layout.NextIndex(index)) {
      ASSERT_LE(layout.IndexAt(layout.CaretAt(index).Center()), length);
    }
    layout.RectsBetween(0, length);
    Picture([&](render::DrawList& list) { layout.Draw(list, {}); });
  }
}

}  // namespace
}  // namespace resonel::text

#pragma once

#include "engine/base/color.h"
#include "engine/render/draw_list.h"
#include "engine/text/style.h"

// Night, stillness, warm metal. Lengths are canvas units.
namespace resonel::theme {

// ---- Colours

inline constexpr Color kNight = Color::Hex(0x0E0A1F);   // the top of the sky
inline constexpr Color kDusk = Color::Hex(0x2A1A4A);    // its bottom
inline constexpr Color kViolet = Color::Hex(0x7A55C8);  // for glows and tints, never for text
inline constexpr Color kSoftWhite = Color::Hex(0xF1ECFA);
inline constexpr Color kLavender = Color::Hex(0xB9A7DA);
inline constexpr Color kBrass = Color::Hex(0xD9B36A);
inline constexpr Color kBrassLight = Color::Hex(0xF6E0A8);
inline constexpr Color kBrassDark = Color::Hex(0x8A6430);
inline constexpr Color kBrassUnlit = Color::Hex(0x75689A);  // a main button that cannot be pressed yet
inline constexpr Color kOnBrass = Color::Hex(0x1B1230);
inline constexpr Color kHairline = kLavender.WithAlpha(0.2f);

// From the root to the crown.
inline constexpr Color kChakras[7] = {Color::Hex(0xF0575D), Color::Hex(0xF79445), Color::Hex(0xF5D251),
                                      Color::Hex(0x62D08A), Color::Hex(0x55B8F0), Color::Hex(0x7C83F7),
                                      Color::Hex(0xC584F5)};

// ---- Sizes

// A canvas is never narrower than the reference, nor lower than kLeastHeight: lay screens out for both
// 1080 x 1920 and 1080 x 2340. On a tablet it is wider, and the content stays a column in its middle.
inline constexpr Vec2 kReference{1080, 2340};
inline constexpr float kLeastHeight = 1920;
inline constexpr float kMargin = 72;
inline constexpr float kTopMargin = 48;
inline constexpr float kContentWidth = kReference.x - 2 * kMargin;
inline constexpr float kSmallGap = 16;
inline constexpr float kGap = 32;
inline constexpr float kLargeGap = 64;
inline constexpr float kCardPadding = 48;
inline constexpr float kCornerRadius = 48;
inline constexpr float kRound = 10000;  // a radius that makes a pill or a disc
inline constexpr float kLine = 2.5f;
inline constexpr float kTouch = 132;     // the smallest target
inline constexpr float kLinkReach = 44;  // makes such a target of one line of text
inline constexpr float kButtonHeight = 150;

// ---- Type

inline constexpr text::Style kDisplay{
    .size = 150, .weight = text::Weight::Regular, .color = kSoftWhite, .even_digits = true, .wrap = false};
inline constexpr text::Style kTitle{
    .size = 84, .min_size = 56, .weight = text::Weight::Regular, .color = kSoftWhite, .balanced = true};
inline constexpr text::Style kHeading{.size = 56, .min_size = 40, .color = kSoftWhite, .balanced = true};
// For a quote, an affirmation or a message that has the screen to itself.
inline constexpr text::Style kVerse{.size = 64,
                                    .min_size = 40,
                                    .weight = text::Weight::Regular,
                                    .color = kSoftWhite,
                                    .line_height = 1.1f,
                                    .balanced = true};
inline constexpr text::Style kBody{
    .size = 44, .min_size = 36, .color = kSoftWhite, .line_height = 1.08f, .balanced = true};
inline constexpr text::Style kNote{
    .size = 40, .min_size = 36, .color = kLavender, .line_height = 1.08f, .balanced = true};
// The small line of capitals above a title.
inline constexpr text::Style kEyebrow{
    .size = 36, .weight = text::Weight::Bold, .color = kBrass, .letter_spacing = 0.22f};
inline constexpr text::Style kButtonText{
    .size = 48, .min_size = 36, .weight = text::Weight::Bold, .color = kSoftWhite, .wrap = false};

constexpr text::Style Left(text::Style style) {
  style.align = text::Align::Left;
  style.balanced = false;
  return style;
}
constexpr text::Style Colored(text::Style style, Color color) {
  style.color = color;
  return style;
}
constexpr text::Style Sized(text::Style style, float size) {
  style.size = size;
  return style;
}

// ---- Surfaces

// Nearly opaque: stars behind a card would read as specks in its text.
inline constexpr render::Box kCard{
    .fill = render::Fill::Vertical(Color::Hex(0x30264F, 0.88f), Color::Hex(0x271D45, 0.88f)),
    .radius = kCornerRadius,
    .border_width = kLine,
    .border = kLavender.WithAlpha(0.14f)};
inline constexpr render::Box kChosenCard{
    .fill = render::Fill::Vertical(Color::Hex(0x4A3A48, 0.92f), Color::Hex(0x322645, 0.92f)),
    .radius = kCornerRadius,
    .border_width = 4,
    .border = kBrass};
// Opaque, for what floats above a screen.
inline constexpr render::Box kSheet{
    .fill = render::Fill::Vertical(Color::Hex(0x30235A), Color::Hex(0x1F1640)),
    .radius = 64,
    .border_width = kLine,
    .border = kHairline,
    .glow_width = 80,
    .glow = kBlack.WithAlpha(0.4f)};
// The face of a main button, to be tinted with kBrass.
inline constexpr render::Box kPolishedFace{.fill = render::Fill::Vertical(kWhite, Color::Hex(0xE6DCD2)),
                                           .radius = kRound,
                                           .glow_width = 40,
                                           .glow = kWhite.WithAlpha(0.2f)};
inline constexpr render::Box kQuietFace{
    .fill = kLavender.WithAlpha(0.1f), .radius = kRound, .border_width = kLine, .border = kHairline};
inline constexpr render::Box kDisc{.fill = kWhite, .radius = kRound};

}  // namespace resonel::theme

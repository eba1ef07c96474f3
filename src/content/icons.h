/*
 * Names the code points of the icons, for use wherever a control or label takes a glyph.
 */
#pragma once

// Glyphs of the icon font, Material Icons.
namespace resonel::icons {

// These values lie in Unicode's Private Use Area, E000 to F8FF, where a code point has no standard
// meaning. They give the right picture only when drawn with the icon font; a text font has no such
// glyphs.
inline constexpr char32_t kPlus = 0xE145;
inline constexpr char32_t kMinus = 0xE15B;
inline constexpr char32_t kClose = 0xE5CD;
inline constexpr char32_t kBack = 0xE5C4;
inline constexpr char32_t kPrevious = 0xE5CB;
inline constexpr char32_t kNext = 0xE5CC;
inline constexpr char32_t kPlay = 0xE037;
inline constexpr char32_t kPause = 0xE034;
inline constexpr char32_t kReplay = 0xE042;
inline constexpr char32_t kInfo = 0xE88F;
inline constexpr char32_t kEdit = 0xE3C9;
inline constexpr char32_t kMoon = 0xEF44;
inline constexpr char32_t kLotus = 0xEB4C;
inline constexpr char32_t kMeditation = 0xEA78;
inline constexpr char32_t kBell = 0xE7F5;
inline constexpr char32_t kBellRinging = 0xE7F7;
inline constexpr char32_t kClock = 0xE8B5;
inline constexpr char32_t kHeadphones = 0xE310;
inline constexpr char32_t kWind = 0xEFD8;
inline constexpr char32_t kWaves = 0xE176;
inline constexpr char32_t kStar = 0xE838;
inline constexpr char32_t kMail = 0xE0E1;
inline constexpr char32_t kSparkles = 0xE65F;

}  // namespace resonel::icons

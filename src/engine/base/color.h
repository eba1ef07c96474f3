/*
 * Holds a colour whose arithmetic treats alpha like the other channels and never clamps, so a
 * result can leave the range from 0 to 1.
 */
#pragma once

#include <cstdint>

namespace resonel {

// sRGB with straight (not premultiplied) alpha; channels run from 0 to 1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  // Reads 0xRRGGBB and ignores higher bits: 0xFF8000 gives r = 1, g = 128 / 255 and b = 0.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // With + and - this lets Lerp blend colours.
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace resonel

/*
 * Parses hex colour text two digits at a time into channels from 0 to 1, and answers bad input
 * with a fixed colour instead of an error.
 */
#include "devtools/color_utils.h"

#include <array>
#include <charconv>

#include "engine/base/strings.h"

namespace resonel::ColorUtils {

Color ColorFromHex(std::string_view hex) {
  constexpr Color kYellow{1, 1, 0, 1};
  constexpr Color kUnreadable{1 / 255.f, 1 / 255.f, 0, 1 / 255.f};
  if (hex.empty()) return kYellow;

  const std::string digits = ReplaceAll(ReplaceAll(hex, "0x", ""), "#", "");
  if (digits.size() < 6) return kUnreadable;
  std::array<uint8_t, 4> bytes{0, 0, 0, 255};
  // Alpha is read only from exactly eight digits; any other length from six up uses the first six
  // and stays opaque.
  for (size_t channel = 0; channel < (digits.size() == 8 ? 4 : 3); ++channel) {
    const char* pair = digits.data() + 2 * channel;
    // The end pointer exposes a pair such as "1G", where parsing stops after one digit.
    if (std::from_chars(pair, pair + 2, bytes[channel], 16).ptr != pair + 2) return kUnreadable;
  }
  return {bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f, bytes[3] / 255.f};
}

}  // namespace resonel::ColorUtils

/*
 * Maps colour names to colours, picks a random name from a short list, and averages colours
 * channel by channel.
 */
#include <numeric>

#include "core/helpers/global_methodes.h"
#include "engine/scene/random.h"

namespace resonel::GlobalMethodes {

using GlobalEnums::eColorNames;

Color GetColorFromEnumColorName(eColorNames name) {
  switch (name) {
    using enum eColorNames;
    case semiTransparent:
      return kWhite.WithAlpha(0.4f);
    case transparent:
      return kWhite.WithAlpha(0);
    case gray:
      return {0.5f, 0.5f, 0.5f};
    case green:
      return {0, 1, 0};
    case blue:
      return {0, 0, 1};
    case yellow:
      return Color::Hex(0xFFEB04);
    case red:
      return {1, 0, 0};
    case orange:
      return {1, 0.5f, 0};
    case black:
      return kBlack;
    case magenta:
      return {1, 0, 1};
    default:
      return kWhite;
  }
}

eColorNames GetRandomColorEnum() {
  using enum eColorNames;
  // Each of these has its own case in GetColorFromEnumColorName, so a pick never ends up as its
  // white default.
  constexpr eColorNames kBright[] = {blue, red, yellow, green, orange, magenta};
  return Random::Pick(kBright);
}

Color CombineColors(std::span<const Color> colors) {
  // Checked first, because the average divides by the number of colours. Red and blue, for
  // example, give half red and half blue.
  if (colors.empty()) throw std::invalid_argument("There are no colours to combine.");
  return std::accumulate(colors.begin(), colors.end(), kClear) * (1.f / colors.size());
}

}  // namespace resonel::GlobalMethodes

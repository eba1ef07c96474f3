#pragma once

#include <stdexcept>

namespace resonel::MathExtensions {

// Adds half of `nearest`, then cuts towards zero to a multiple of it.
constexpr int Round(int i, int nearest) {
  if (nearest <= 0 || nearest % 10 != 0) throw std::out_of_range("Must round to a positive multiple of 10");
  const int sum = i + nearest / 2;
  return sum - sum % nearest;
}

// The next multiple of `next` away from zero, even when `i` is one itself; 0 stays 0.
constexpr int RoundToNext(int i, int next) {
  if (next == 0) throw std::out_of_range("Cannot round to a multiple of 0");
  const int sign = (i > 0) - (i < 0);
  return i + next * sign - i % next;
}

}  // namespace resonel::MathExtensions

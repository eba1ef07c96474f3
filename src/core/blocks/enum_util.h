#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/enum_names.h"

namespace resonel::EnumUtil {

// Every member, in the order of their numbers read as unsigned: negative ones come last.
template <NamedEnum T>
std::vector<T> GetValues() {
  std::vector<T> values;
  for (const EnumMember& member : EnumMembers<T>()) values.push_back(static_cast<T>(member.number));
  std::ranges::sort(values, {}, [](T value) { return static_cast<unsigned>(value); });
  return values;
}

}  // namespace resonel::EnumUtil

/*
 * Supplies the labels of three enums. Sound sessions and chakras use tables indexed by the
 * member's number, virtues a switch that lists just the exceptions, and each falls back on
 * EnumName.
 */
#include "core/helpers/global_enums.h"

#include <span>

namespace resonel::GlobalEnums {
namespace {

template <NamedEnum E>
std::string DescriptionAmong(std::span<const std::string_view> descriptions, E value) {
  // A negative number turns into a huge size_t, so the single comparison below also sends it to
  // EnumName.
  const auto index = static_cast<size_t>(value);
  return index < descriptions.size() ? std::string(descriptions[index]) : EnumName(value);
}

}  // namespace

std::string GetEnumDescription(eSoundSessionType value) {
  // Follows the order of the enum: virtue is 1 and gets "Virtue". A member inserted there needs
  // its text at the same place here.
  constexpr std::string_view kDescriptions[] = {"Deep Sleep", "Virtue", "Chakra", "Nature Soundscapes"};
  return DescriptionAmong(kDescriptions, value);
}

std::string GetEnumDescription(eChakraNames value) {
  constexpr std::string_view kDescriptions[] = {"Root",   "Sacral",   "Navel", "Heart",
                                                "Throat", "Forehead", "Crown"};
  return DescriptionAmong(kDescriptions, value);
}

std::string GetEnumDescription(eVirtues value) {
  // None is -1 and could not index a table. Wealth, not listed, gives "Wealth".
  switch (value) {
    case eVirtues::None:
      return "my own way";
    case eVirtues::Creativity:
      return "Creativity & Imagination";
    case eVirtues::Tantric:
      return "Tantric Mastership";
    case eVirtues::Sleep:
      return "Deep Sleep";
    default:
      return EnumName(value);
  }
}

}  // namespace resonel::GlobalEnums

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The member names of any `enum class` over int, as the compiler knows them. Nothing needs declaring, but
// only members numbered from -8 to 247 are seen.

namespace resonel {

template <typename E>
concept NamedEnum = std::is_enum_v<E> && std::is_same_v<int, std::underlying_type_t<E>>;

struct EnumMember {
  int number;
  std::string_view name;
};

enum class LetterCase { Matters, Ignored };

namespace detail {

inline constexpr int kLowestEnumNumber = -8;
inline constexpr int kEnumNumberCount = 256;

// The signature spells out every value: a member by its name, any other number as a cast.
template <auto... values>
const char* SignatureWith() {
  return __PRETTY_FUNCTION__;
}

template <typename E, int... offsets>
const char* SignatureWithAll(std::integer_sequence<int, offsets...>) {
  return SignatureWith<static_cast<E>(kLowestEnumNumber + offsets)...>();
}

std::vector<EnumMember> MembersIn(std::string_view signature);
std::string NameAmong(std::span<const EnumMember> members, int number);
std::optional<int> NumberAmong(std::span<const EnumMember> members, std::string_view text,
                               LetterCase letters);

}  // namespace detail

// In ascending order of their numbers.
template <NamedEnum E>
std::span<const EnumMember> EnumMembers() {
  static const std::vector<EnumMember> members = detail::MembersIn(
      detail::SignatureWithAll<E>(std::make_integer_sequence<int, detail::kEnumNumberCount>()));
  return members;
}

// The member's name; for a value that is no member, its number.
template <NamedEnum E>
std::string EnumName(E value) {
  return detail::NameAmong(EnumMembers<E>(), static_cast<int>(value));
}

// The value that `text` gives as a member's name or as any decimal number.
template <NamedEnum E>
std::optional<E> EnumFromText(std::string_view text, LetterCase letters = LetterCase::Matters) {
  const std::optional<int> number = detail::NumberAmong(EnumMembers<E>(), text, letters);
  return number ? std::optional(static_cast<E>(*number)) : std::nullopt;
}

}  // namespace resonel

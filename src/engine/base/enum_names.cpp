/*
 * Recovers an enum's member names from the text of a function signature, then looks them up by
 * number or by name. A value's place in the signature's list gives its number.
 */
#include "engine/base/enum_names.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace resonel::detail {

std::vector<EnumMember> MembersIn(std::string_view signature) {
  // "... values = {(ns::E)-8, ns::E::Name, ...}]", with angle brackets in place of the braces from Clang.
  std::string_view list = signature.substr(signature.rfind("= ") + 3);
  list.remove_suffix(2);

  std::vector<EnumMember> members;
  int number = kLowestEnumNumber;
  for (const std::string_view value : Split(list, ',')) {
    // The last mark tells the forms apart: a colon stands before a member's name, a parenthesis
    // before a cast's number, as in (ns::E)-8.
    const size_t last_mark = value.find_last_of(":)");
    if (last_mark != value.npos && value[last_mark] == ':') {
      // The name is a view into the signature, which must outlive it.
      members.push_back({number, value.substr(last_mark + 1)});
    }
    // Casts count too, so the ninth value is number 0.
    ++number;
  }
  return members;
}

std::string NameAmong(std::span<const EnumMember> members, int number) {
  const auto member = std::ranges::find(members, number, &EnumMember::number);
  return member != members.end() ? std::string(member->name) : std::to_string(number);
}

std::optional<int> NumberAmong(std::span<const EnumMember> members, std::string_view text,
                               LetterCase letters) {
  text = Trim(text);
  for (const auto& [number, name] : members) {
    if (letters == LetterCase::Ignored ? EqualIgnoringCase(name, text) : name == text) return number;
  }
  // Reached when no name matches; the number need not belong to a member.
  return ParseInteger<int>(text);
}

}  // namespace resonel::detail

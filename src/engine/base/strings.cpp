/*
 * Small text helpers that work byte by byte and share no state. Trim and Split give views into the
 * caller's text, which must outlive them, while ReplaceAll and Lowered build new strings.
 */
#include "engine/base/strings.h"

#include <algorithm>

namespace resonel {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // "a,,b" split at commas gives "a", "" and "b": the rest after the last separator is added below
  // the loop.
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 for ever, so it leaves the text as it is.
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;
       text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::ranges::transform(lowered, lowered.begin(), Lower);
  return lowered;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, Lower, Lower);
}

int Utf16Length(std::string_view utf8) {
  int units = 0;
  for (const unsigned char byte : utf8) {
    // Continuation bytes add nothing: F0 9F 98 80 gives 2 + 0 + 0 + 0 units.
    const bool starts_character = (byte & 0xC0) != 0x80;
    const bool starts_surrogate_pair = byte >= 0xF0;
    units += starts_character + starts_surrogate_pair;
  }
  return units;
}

}  // namespace resonel

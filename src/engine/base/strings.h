#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace resonel {

// Without the ASCII white space at either end.
std::string_view Trim(std::string_view text);

// The pieces between the separators, empty ones included; there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// These two know the case of ASCII letters only.
std::string Lowered(std::string_view text);
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// A flag as the log and the developer tools write it.
constexpr const char* Spelled(bool flag) { return flag ? "True" : "False"; }

// In UTF-16 units, which is how stored and reported lengths count: most emoji are two.
int Utf16Length(std::string_view utf8);

// A decimal number with an optional sign and white space around it; none for other text, or out of range.
template <std::integral T>
std::optional<T> ParseInteger(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace resonel

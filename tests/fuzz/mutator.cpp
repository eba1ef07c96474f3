/*
 * Derives a new input from a random known one by applying 1, 2 or 4 random changes. Some work on
 * bytes without regard to meaning; others find a number, a JSON value or a place for a word, so
 * that the result still gets past the first checks of a parser. The random choices come from one
 * seeded generator, so their order matters for repeating a run. The list of known inputs must not
 * be empty, since a choice is made by a remainder of its size.
 */
#include "fuzz/mutator.h"

#include <algorithm>
#include <cstring>

namespace resonel::fuzz {
namespace {

// Inputs that are kept get changed again, so without a limit they could grow from round to round.
constexpr size_t kLongestInput = 8192;
constexpr char kDigits[] = "0123456789";

// The edges of integers, and of the calendar in Unix milliseconds.
// clang-format off
constexpr int64_t kEdges[] = {
    0, 1, -1, 2, 7, 12, 24, 60, 127, 255, 65'536, 1'000'000, INT32_MAX, INT32_MIN, UINT32_MAX, INT64_MAX, INT64_MIN,
    253'402'300'799'999, 253'402'300'800'000, -62'135'596'800'000, 9'300'000'000'000};
// Each is valid JSON by itself, but may have the wrong type or leave the range: 1e999 is too large
// for a double, and the last is 2 to the power of 64.
constexpr const char* kOddValues[] = {
    "null", "true", "[]", "{}", "\"\"", "\"7\"", "0.5", "-0.0", "1e-40", "1e30", "-1e308", "1e999", "[null,[1]]",
    "{\"0\":1,\"9\":2}", "{\".sv\":\"timestamp\"}", "\"\\u0000\\ud83d\\ude00{0}%s<b>\"", "18446744073709551616"};
// clang-format on

}  // namespace

std::string Mutator::Next(std::span<const std::string> known) {
  std::string input = AnyOf(known);
  for (size_t changes = size_t{1} << Below(3); changes > 0; --changes) Change(input, AnyOf(known));
  return input.substr(0, kLongestInput);
}

void Mutator::Change(std::string& input, std::string_view other) {
  // An earlier change may have erased everything, and a position cannot be drawn from a size of 0.
  if (input.empty()) input += static_cast<char>(random_());
  const size_t at = Below(input.size());
  // Between 1 and 128, with short lengths much more likely.
  const size_t length = 1 + Below(size_t{1} << Below(8));
  switch (Below(12)) {
    case 0:
      input[at] ^= 1 << Below(8);
      return;
    case 1:
      input[at] = static_cast<char>(Below(2) ? Below(24) : random_());
      return;
    case 2:
      input.erase(at, length);
      return;
    case 3:
      // Up to 64 copies of a piece of up to 128 bytes, so one change adds at most 8192.
      for (size_t copies = size_t{1} << Below(7); copies > 0; --copies)
        input.insert(at, input.substr(at, length));
      return;
    case 4:
      // The + 1 allows an empty `other`; starting at its very end inserts nothing.
      input.insert(at, other.substr(Below(other.size() + 1), length));
      return;
    case 5:
      // Overwrites 4 or 8 bytes in place, for binary fields, and stops at the end of the input.
      std::memcpy(&input[at], &AnyOf(kEdges), std::min<size_t>(Below(2) ? 4 : 8, input.size() - at));
      return;
    case 6:
    case 7:
      // Half the time the word is inserted, otherwise it takes the place of `length` bytes.
      if (!words_.empty()) input.replace(at, Below(2) ? 0 : length, AnyOf(words_));
      return;
    case 8:
      return ReplaceValue(input, at);
    default:
      return ReplaceNumber(input, at);
  }
}

void Mutator::ReplaceNumber(std::string& input, size_t from) {
  const size_t digit = input.find_first_of(kDigits, from);
  if (digit == input.npos) return;
  // Goes back to the first digit of the number. In "a:123," from index 3, begin is 2 and the end
  // 5, so all of 123 is replaced. If the digits start the input, npos + 1 wraps to 0.
  const size_t begin = input.find_last_not_of(kDigits, digit) + 1;
  input.replace(begin, input.find_first_not_of(kDigits, digit) - begin, std::to_string(AnyOf(kEdges)));
}

// That of the next member, if the input is JSON.
void Mutator::ReplaceValue(std::string& input, size_t from) {
  const size_t colon = input.find(':', from);
  if (colon == input.npos) return;
  size_t end = colon + 1;
  for (int depth = 0; end < input.size(); ++end) {
    depth += (input[end] == '{' || input[end] == '[') - (input[end] == '}' || input[end] == ']');
    // Stops at a comma on the value's own level or at the bracket that closes its parent. In
    // {"a":[1,2],"b":3} the comma inside the list is at depth 1 and passed over, so [1,2] is
    // replaced as a whole.
    if (depth < 0 || (depth == 0 && input[end] == ',')) break;
  }
  input.replace(colon + 1, end - colon - 1, AnyOf(kOddValues));
}

}  // namespace resonel::fuzz

/*
 * Turns bytes into hexadecimal or Base64 text and back. Base64 goes through OpenSSL's block
 * functions by way of Recode, with stricter checks before decoding. The URL variant only swaps two
 * letters and the padding, then relies on the standard one.
 */
#include "platform/crypto/encoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <stdexcept>

namespace resonel::platform {
namespace {

constexpr size_t kGroupBytes = 3;
constexpr size_t kGroupLetters = 4;

// Runs either OpenSSL function, as both share a signature. The room is an upper bound, and the
// returned size cuts the output down to what was written.
template <auto code>
std::string Recode(std::string_view input, size_t room) {
  std::string output(room + 1, 0);  // with a terminator
  const int size = code(reinterpret_cast<unsigned char*>(output.data()),
                        reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
  if (size < 0) throw std::invalid_argument("The text is not valid Base64.");
  output.resize(size);
  return output;
}

bool IsBase64Letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string ToHex(std::string_view bytes) {
  std::string text;
  // The unsigned type matters: a signed char would print bytes from 0x80 up as negative numbers.
  for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
  return text;
}

std::string ToBase64(std::string_view bytes) {
  // One group more than the full ones: 4 bytes need 8 letters. For 3 bytes it reserves 8 and uses
  // 4.
  return Recode<EVP_EncodeBlock>(bytes, (bytes.size() / kGroupBytes + 1) * kGroupLetters);
}

std::string FromBase64(std::string_view text) {
  std::string letters(text);
  // Done before the length is checked, so that Base64 broken into lines passes.
  std::erase_if(letters, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  const size_t padding = letters.ends_with("==") ? 2 : letters.ends_with('=') ? 1 : 0;
  // OpenSSL would take padding anywhere, and decodes it as zeros.
  if (letters.size() % kGroupLetters != 0 ||
      !std::all_of(letters.begin(), letters.end() - padding, IsBase64Letter)) {
    throw std::invalid_argument("The text is not valid Base64.");
  }
  const std::string bytes = Recode<EVP_DecodeBlock>(letters, letters.size());
  // Each group decodes to three bytes, padded or not: "TQ==" gives "M" and two zeros, which are
  // cut off here.
  return bytes.substr(0, bytes.size() - padding);
}

std::string ToBase64Url(std::string_view bytes) {
  std::string text = ToBase64(bytes);
  std::erase(text, '=');
  std::ranges::replace(text, '+', '-');
  std::ranges::replace(text, '/', '_');
  return text;
}

std::string FromBase64Url(std::string_view text) {
  // A single letter left over holds 6 bits, too few for a byte. Remainders of 2 and 3 are filled
  // up with "==" and "=" below.
  if (text.size() % kGroupLetters == 1) throw std::invalid_argument("Illegal base64url string!");
  std::string standard(text);
  std::ranges::replace(standard, '-', '+');
  std::ranges::replace(standard, '_', '/');
  while (standard.size() % kGroupLetters != 0) standard += '=';
  return FromBase64(standard);
}

}  // namespace resonel::platform

/*
 * Random strings are drawn from an alphabet of 64 characters, and texts are hashed with SHA-256
 * into either hexadecimal or Base64, which do not compare equal.
 */
#include "cloud/apple_sign_in_helper.h"

#include "platform/crypto/crypto.h"
#include "platform/crypto/encoding.h"

namespace resonel::AppleSignInHelper {
namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
constexpr size_t kBytesPerDraw = 16;

static_assert(256 % kAlphabet.size() == 0, "A remainder would favour the first characters.");

}  // namespace

std::string GenerateRandomString(int length) {
  if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");

  std::string result;
  while (std::ssize(result) < length) {
    for (const unsigned char value : platform::RandomBytes(kBytesPerDraw)) {
      // Values from 64 up are dropped, which keeps the characters equally likely but uses only
      // about one byte in four, hence the repeated draws.
      if (value < kAlphabet.size()) result += kAlphabet[value];
    }
  }
  // The last draw can overshoot the length.
  result.resize(length);
  return result;
}

std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
  return platform::ToHex(platform::Sha256(rawNonce));
}

std::string GenerateSecureNonce(int length) {
  if (length < 0) throw std::invalid_argument("Expected nonce to have positive length");

  std::string nonce = platform::RandomBytes(length);
  // Four byte values share each character: 8, 72, 136 and 200 all give index 8. The cast keeps
  // bytes above 127 from turning negative.
  for (char& byte : nonce) byte = kAlphabet[static_cast<unsigned char>(byte) % kAlphabet.size()];
  return nonce;
}

std::string ComputeSHA256(std::string_view input) { return platform::ToBase64(platform::Sha256(input)); }

}  // namespace resonel::AppleSignInHelper

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Bytes go in and come out in strings; encoding.h turns them into text. Any thread may call these.

namespace resonel::platform {

struct CryptoError : std::runtime_error {
  using runtime_error::runtime_error;
};

// Fit for secrets.
std::string RandomBytes(size_t count);

std::string Sha256(std::string_view bytes);
std::string Md5(std::string_view bytes);

// PBKDF2 over HMAC-SHA1.
std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, size_t length);

// AES-256 in CBC mode with PKCS #7 padding: a key of 32 bytes and an IV of 16. Decrypting throws CryptoError
// when the padding does not check out.
std::string AesCbcEncrypt(std::string_view clear, std::string_view key, std::string_view iv);
std::string AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

}  // namespace resonel::platform

#pragma once

#include <string>
#include <string_view>

namespace resonel {

// Texts under a password: AES-256-CBC over UTF-16, as Base64. The same text and password always give the same
// cipher text, and nothing guards it against tampering.
class Encryption {
 public:
  // Throws std::invalid_argument for a text that is not UTF-8.
  std::string Encrypt(std::string_view clearText, std::string_view encryptionKey) const;
  // Takes spaces for plus signs. Throws std::invalid_argument for what is not Base64, and
  // platform::CryptoError for a wrong key.
  std::string Decrypt(std::string_view cipherText, std::string_view encryptionKey) const;

  // 32 lower-case hexadecimal digits.
  static std::string HashMD5(std::string_view input);
};

}  // namespace resonel

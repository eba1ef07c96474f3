/*
 * Wraps OpenSSL's random numbers, hashes, key derivation and AES in functions that take and return
 * strings of bytes. Each call into the library that can fail is checked by Require, which turns
 * failure into a CryptoError, and input sizes for the int parameters pass through Length first.
 * Both directions of AES share one routine.
 */
#include "platform/crypto/crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <utility>

namespace resonel::platform {
namespace {

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}
// The string must already have its full size, since OpenSSL writes straight into its buffer.
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

void Require(bool succeeded, const char* message) {
  if (succeeded) return;
  ERR_clear_error();  // or the thread's next TLS call would report it
  throw CryptoError(message);
}

int Length(size_t size) {
  // OpenSSL counts in int. The extra block leaves room for cipher output, which can be longer than
  // its input.
  Require(std::in_range<int>(size + EVP_MAX_BLOCK_LENGTH), "The input is too long.");
  return static_cast<int>(size);
}

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
  std::string digest(EVP_MD_get_size(algorithm), 0);
  Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, algorithm, nullptr) == 1,
          "The hash is not available.");
  return digest;
}

// The numbers are those that EVP_CipherInit_ex expects for its direction.
enum class Direction { Decrypt = 0, Encrypt = 1 };

std::string AesCbc(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
  const EVP_CIPHER* cipher = EVP_aes_256_cbc();
  // EVP_CipherInit_ex gets bare pointers, so a key or IV that is too short would be read past its
  // end.
  Require(Length(key.size()) == EVP_CIPHER_get_key_length(cipher) &&
              Length(iv.size()) == EVP_CIPHER_get_iv_length(cipher),
          "AES-256 needs a key of 32 bytes and an IV of 16.");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds up to a whole block: 16 clear bytes become 32 encrypted ones.
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, 0);
  int body = 0, tail = 0;
  Require(
      context &&
          EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), In(iv), static_cast<int>(direction)) &&
          EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input.size())),
      "The cipher is not available.");
  // Writes behind what the update produced: encrypting 20 bytes gives a body of 16 and a tail of
  // 16; decrypting those 32 gives 16 and 4. A wrong key can leave valid padding by chance, so
  // success does not prove the key right.
  Require(EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail) == 1,
          "The padding is invalid: the key is wrong or the cipher text is damaged.");
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string RandomBytes(size_t count) {
  std::string bytes(count, 0);
  // Failure may be 0 or negative, hence the comparison with 1.
  Require(RAND_bytes(Out(bytes), Length(count)) == 1, "The system has no randomness to give.");
  return bytes;
}

std::string Sha256(std::string_view bytes) { return Digest(EVP_sha256(), bytes); }

std::string Md5(std::string_view bytes) { return Digest(EVP_md5(), bytes); }

std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, size_t length) {
  std::string key(length, 0);
  Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password.size()), In(salt), Length(salt.size()),
                                 iterations, Length(length), Out(key)) == 1,
          "The key cannot be derived.");
  return key;
}

// The result does not contain the IV, which decryption needs again. Empty input still gives one
// block of padding.
std::string AesCbcEncrypt(std::string_view clear, std::string_view key, std::string_view iv) {
  return AesCbc(Direction::Encrypt, clear, key, iv);
}

std::string AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  return AesCbc(Direction::Decrypt, cipher, key, iv);
}

}  // namespace resonel::platform

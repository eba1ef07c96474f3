/*
 * Turns text into Base64 cipher text under a password, and back again. Encrypt goes from UTF-8 to
 * UTF-16 bytes, through AES-CBC, to Base64, and Decrypt takes the same steps in reverse. Both get
 * key and IV from SecretOf, so the password alone decides them, and nothing is kept between calls.
 */
#include "core/blocks/encryption.h"

#include <bit>
#include <locale>
#include <optional>

#include "engine/base/strings.h"
#include "platform/crypto/crypto.h"
#include "platform/crypto/encoding.h"

namespace resonel {
namespace {

// All four belong to the format: with others, no existing cipher text could be read.
constexpr std::string_view kSalt = "Quorl Pendabi";
constexpr int kIterations = 1000;
constexpr size_t kKeyBytes = 32;
constexpr size_t kIvBytes = 16;

// Transcode hands over UTF-16 units as they lie in memory, so "A" has to be the bytes 41 00 on the
// machine that runs this.
static_assert(std::endian::native == std::endian::little, "The clear text is UTF-16 in little-endian order.");

struct Secret {
  std::string key, iv;
};

// One derivation of 48 bytes is cut in two: bytes 0 to 31 are the key, bytes 32 to 47 the IV.
Secret SecretOf(std::string_view password) {
  const std::string derived = platform::Pbkdf2Sha1(password, kSalt, kIterations, kKeyBytes + kIvBytes);
  return {derived.substr(0, kKeyBytes), derived.substr(kKeyBytes)};
}

using Utf16 = std::codecvt<char16_t, char8_t, std::mbstate_t>;

// Runs one direction of the facet over whole strings of bytes. None when they are malformed.
template <typename From, typename To>
std::optional<std::string> Transcode(std::string_view bytes, auto direction) {
  // The widest growth is one UTF-16 unit to three UTF-8 bytes, as for the euro sign; a surrogate
  // pair makes four bytes of two units. From UTF-8 to UTF-16 the count never grows, so the output
  // has room either way.
  constexpr size_t kMostUnitsPerUnit = 3;
  if (bytes.size() % sizeof(From) != 0) return std::nullopt;
  std::basic_string<From> input(bytes.size() / sizeof(From), 0);
  // Copied, since the bytes of a string_view need not be aligned for char16_t.
  bytes.copy(reinterpret_cast<char*>(input.data()), bytes.size());
  std::basic_string<To> output(input.size() * kMostUnitsPerUnit, 0);

  const From* const end = input.data() + input.size();
  const From* read = nullptr;
  To* written = nullptr;
  std::mbstate_t state{};
  const auto result = (std::use_facet<Utf16>(std::locale::classic()).*direction)(
      state, input.data(), end, read, output.data(), output.data() + output.size(), written);
  // Both tests are needed so that a character cut off at the end does not pass for a shorter text.
  if (result != Utf16::ok || read != end) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(output.data()), reinterpret_cast<const char*>(written));
}

}  // namespace

std::string Encryption::Encrypt(std::string_view clearText, std::string_view encryptionKey) const {
  const std::optional<std::string> utf16 = Transcode<char8_t, char16_t>(clearText, &Utf16::in);
  if (!utf16) throw std::invalid_argument("The text to encrypt is not UTF-8.");
  const auto [key, iv] = SecretOf(encryptionKey);
  return platform::ToBase64(platform::AesCbcEncrypt(*utf16, key, iv));
}

std::string Encryption::Decrypt(std::string_view cipherText, std::string_view encryptionKey) const {
  const auto [key, iv] = SecretOf(encryptionKey);
  // Reading Base64 as URL form data turns its plus signs into spaces. Its alphabet has no space,
  // so this restores them without ambiguity.
  const std::string cipher = platform::FromBase64(ReplaceAll(cipherText, " ", "+"));
  const std::optional<std::string> text =
      Transcode<char16_t, char8_t>(platform::AesCbcDecrypt(cipher, key, iv), &Utf16::out);
  // Decryption may get through and still yield bytes that are no UTF-16, such as an unpaired
  // surrogate.
  if (!text) throw platform::CryptoError("What was decrypted is no text: the key is wrong.");
  return *text;
}

std::string Encryption::HashMD5(std::string_view input) { return platform::ToHex(platform::Md5(input)); }

}  // namespace resonel

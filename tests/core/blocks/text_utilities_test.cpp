/*
 * Checks encryption, hashing, base64, enum listing and the region lookup. The encryption is held
 * against the openssl command line tool, which derives the key and encrypts by itself, so a
 * mistake that Encrypt and Decrypt share would still show. The tool has to be installed for that
 * test.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "core/blocks/base64.h"
#include "core/blocks/encryption.h"
#include "core/blocks/enum_util.h"
#include "core/blocks/utility.h"
#include "core/record/record_enums.h"
#include "engine/base/strings.h"
#include "platform/crypto/crypto.h"
#include "platform/files/disk_file_system.h"
#include "platform/system/process.h"
#include "support/temporary_folder.h"

namespace resonel {
namespace {

std::string EncryptWithOpensslTool(std::u16string_view text, const std::string& password) {
  const TemporaryFolder folder;
  const std::string file = folder.path() / "clear";
  // The tool gets the UTF-16 code units as they lie in memory, two bytes each, because Encrypt
  // must encrypt that form and not its UTF-8 argument.
  platform::DiskFileSystem().Write(file, {reinterpret_cast<const char*>(text.data()), 2 * text.size()});
  const std::string derived =
      ReplaceAll(platform::RunProcess({"openssl", "kdf", "-keylen", "48", "-kdfopt", "digest:SHA1", "-kdfopt",
                                       "iter:1000", "-kdfopt", "salt:Quorl Pendabi", "-kdfopt",
                                       "pass:" + password, "PBKDF2"})
                     .output,
                 ":", "");
  // The 48 derived bytes are 96 hex digits once the colons are gone: 64 for the 32-byte key, then
  // 32 for the 16-byte IV.
  return std::string(Trim(platform::RunProcess({"openssl", "enc", "-aes-256-cbc", "-a", "-A", "-in", file,
                                                "-K", derived.substr(0, 64), "-iv", derived.substr(64, 32)})
                              .output));
}

TEST(Encryption, AgreesWithTheOpensslTool) {
  // The empty text leaves only padding. "one full" has 8 characters, so 16 bytes, exactly one AES
  // block, and padding adds a whole second one. The last text needs a surrogate pair.
  const std::pair<std::string, std::u16string> texts[] = {
      {"", u""},
      {"one full", u"one full"},
      {"Öm 🎵 for a calm and long evening", u"Öm 🎵 for a calm and long evening"}};
  bool saw_a_plus = false;
  for (const auto& [text, utf16] : texts) {
    const std::string cipher = EncryptWithOpensslTool(utf16, "schlüssel");
    saw_a_plus |= cipher.find('+') != cipher.npos;
    EXPECT_EQ(Encryption().Encrypt(text, "schlüssel"), cipher);
    // A plus sign may arrive as a space, as form decoding makes it, and must still decrypt.
    EXPECT_EQ(Encryption().Decrypt(ReplaceAll(cipher, "+", " "), "schlüssel"), text);
  }
  // Without a plus in some cipher text the replacement above would have tested nothing.
  EXPECT_TRUE(saw_a_plus);
}

TEST(Encryption, PassesFailuresToTheCaller) {
  const Encryption encryption;
  EXPECT_THROW(encryption.Decrypt(encryption.Encrypt("om", "right"), "wrong"), platform::CryptoError);
  EXPECT_THROW(encryption.Decrypt("not*base64", "key"), std::invalid_argument);
  // The byte C3 opens a two-byte UTF-8 sequence that never ends.
  EXPECT_THROW(encryption.Encrypt("cut \xC3", "key"), std::invalid_argument);
}

TEST(TextUtilities, HashAndEncode) {
  EXPECT_EQ(Encryption::HashMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Base64::EncodeString("Öm?>"), "w5ZtPz4=");
  // Five characters cannot be base64: a last group of one carries 6 bits, less than a byte.
  EXPECT_THAT([] { Base64::DecodeURL("AAAAA"); },
              testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("Illegal base64url string!")));
}

TEST(TextUtilities, ListNegativeEnumMembersLast) {
  using enum eExperiments;
  EXPECT_THAT(EnumUtil::GetValues<eExperiments>(),
              testing::ElementsAre(ZenSubtitleVirtue, StandardSubtitleVirtue, Empty));
}

TEST(TextUtilities, TakeTheRegionFromTheLocale) {
  // This has to be a copy, since setenv may invalidate the text that getenv returned.
  const std::string before = std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "";
  const std::pair<const char*, const char*> cases[] = {
      {"de_AT.UTF-8", "AUT - AT"}, {"C.UTF-8", "USA - US"}, {"xx_", "USA - US"}};
  for (const auto& [locale, region] : cases) {
    setenv("LC_ALL", locale, /*overwrite=*/1);
    EXPECT_EQ(Utility::GetUserRegion(), region);
  }
  setenv("LC_ALL", before.c_str(), /*overwrite=*/1);
}

}  // namespace
}  // namespace resonel

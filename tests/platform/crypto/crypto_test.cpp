/*
 * Compares hashes, key derivation and the Base64 forms with known results, and checks that wrong
 * keys and malformed texts are refused with exceptions.
 */
#include "platform/crypto/crypto.h"

#include <gmock/gmock.h>

#include "platform/crypto/encoding.h"

namespace resonel::platform {
namespace {

TEST(Crypto, MatchesThePublishedVectors) {
  EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(ToHex(Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(ToHex(Pbkdf2Sha1("password", "salt", 2, 20)), "ea600e44311f192490414fa62d3027f05da0c066");
  EXPECT_NE(RandomBytes(16), RandomBytes(16));
}

TEST(Crypto, RefusesAKeyOfTheWrongSize) {
  // The last argument has the 16 bytes of an AES block, which leaves the key as the only thing
  // wrong.
  EXPECT_THROW(AesCbcEncrypt("text", "short", std::string(16, 0)), CryptoError);
}

TEST(Encoding, GoesBothWays) {
  // The bytes FB FF give both characters in which the alphabets differ: "+/" becomes "-_".
  const struct {
    std::string bytes, standard, url;
  } cases[] = {{"", "", ""},
               {std::string(1, 0), "AA==", "AA"},
               {"fo", "Zm8=", "Zm8"},
               {"foobar", "Zm9vYmFy", "Zm9vYmFy"},
               {"\xFB\xFF", "+/8=", "-_8"}};
  for (const auto& [bytes, standard, url] : cases) {
    EXPECT_EQ(ToBase64(bytes), standard);
    EXPECT_EQ(FromBase64(standard), bytes);
    EXPECT_EQ(ToBase64Url(bytes), url);
    EXPECT_EQ(FromBase64Url(url), bytes);
  }
  EXPECT_EQ(FromBase64("Zm9v\r\nYmFy\n"), "foobar");
  // In turn: missing padding, too much of it, data after it, a foreign character, and padding
  // alone.
  for (const char* text : {"Zm8", "Z===", "Zg==Zg==", "Zm9*", "=="}) {
    EXPECT_THROW(FromBase64(text), std::invalid_argument) << text;
  }
}

}  // namespace
}  // namespace resonel::platform

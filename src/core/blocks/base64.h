#pragma once

#include <string>
#include <string_view>

#include "platform/crypto/encoding.h"

// The decoders throw std::invalid_argument.
namespace resonel::Base64 {

inline std::string EncodeString(std::string_view aString) { return platform::ToBase64(aString); }
inline std::string DecodeString(std::string_view aString) { return platform::FromBase64(aString); }

// Bytes in the alphabet for addresses, without padding.
inline std::string EncodeURL(std::string_view input) { return platform::ToBase64Url(input); }
inline std::string DecodeURL(std::string_view input) { return platform::FromBase64Url(input); }

}  // namespace resonel::Base64

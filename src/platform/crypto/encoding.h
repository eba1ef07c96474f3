#pragma once

#include <string>
#include <string_view>

// Bytes as text, after RFC 4648. The decoders throw std::invalid_argument.

namespace resonel::platform {

// In lower case.
std::string ToHex(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
// Skips white space and insists on the padding.
std::string FromBase64(std::string_view text);

// Without padding.
std::string ToBase64Url(std::string_view bytes);
std::string FromBase64Url(std::string_view text);

}  // namespace resonel::platform

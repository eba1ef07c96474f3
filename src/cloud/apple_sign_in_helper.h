#pragma once

#include <string>
#include <string_view>

// The nonce that ties Apple's answer to the request: Apple gets its hash, and the backend the nonce itself.
namespace resonel::AppleSignInHelper {

// Throws std::invalid_argument unless the length is positive.
std::string GenerateRandomString(int length);
// In hexadecimal.
std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);

std::string GenerateSecureNonce(int length);
// In Base64.
std::string ComputeSHA256(std::string_view input);

}  // namespace resonel::AppleSignInHelper

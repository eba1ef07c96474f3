#pragma once

#include <cstddef>

namespace resonel::backend {

// What one device may ask of the service, beside platform::kLargestRequest.
inline constexpr size_t kLargestNode = 16 << 20;  // the paths and values of one read or write
inline constexpr size_t kMostUnsent = 20 << 20;
inline constexpr size_t kMostListeners = 32;
inline constexpr size_t kDeepestPath = 16;
inline constexpr size_t kLongestPath = 512;

}  // namespace resonel::backend

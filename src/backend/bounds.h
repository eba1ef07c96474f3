#pragma once

#include <cstddef>

namespace resonel::backend {

// What one device may ask of the service, beside platform::kLargestRequest.
inline constexpr size_t kLargestNode =
    16 << 20;  // the paths and values of one read, or of a write of the service's
inline constexpr size_t kMostUnsent = 20 << 20;
inline constexpr size_t kMostListeners = 32;
inline constexpr size_t kDeepestPath = 16;
inline constexpr size_t kLongestPath = 512;

// What one account may hold and send, in bytes of paths and JSON texts. A record of ten years of daily
// sessions takes less than a megabyte.
struct Limits {
  size_t largest_value = 256 << 10;  // one text, number or truth value
  size_t largest_write = 2 << 20;
  size_t largest_node = 4 << 20;  // all that is below users/<id>
  // The values that its listeners are sent, a second, once they have had twice as much at once. 0 for no
  // bound, as a service of one device has.
  size_t heard_per_second = 0;
  // The requests that its devices send a server, a second, once twice as much has come at once; beyond
  // that, its next request waits. 0 for no bound.
  size_t sent_per_second = 0;
};

}  // namespace resonel::backend

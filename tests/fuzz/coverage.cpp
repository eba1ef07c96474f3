#include "fuzz/coverage.h"

// What runs at every branch has to be quick, and is no subject of the search.
#define UNCHECKED __attribute__((no_sanitize("address", "undefined")))

namespace resonel::fuzz {
namespace {

constexpr uint16_t kMostCounted = 128;

thread_local Coverage* current = nullptr;

}  // namespace

Coverage::Coverage() { current = this; }

Coverage::~Coverage() { current = nullptr; }

UNCHECKED void Coverage::Visit(uintptr_t place) {
  const uintptr_t hash = place * 0x9E3779B97F4A7C15 >> 48;
  Edge& edge = edges_[hash ^ previous_];
  previous_ = hash >> 1;  // so that there and back are two edges
  if (edge.run != run_) edge = {.run = run_, .powers_seen = edge.powers_seen};
  if (edge.count == kMostCounted) return;
  const uint16_t count = ++edge.count;
  if ((count & (count - 1)) != 0 || (edge.powers_seen & count) != 0) return;
  edge.powers_seen |= count;
  ++features_;
}

// The compiler calls this in every basic block.
extern "C" UNCHECKED void __sanitizer_cov_trace_pc() {
  if (current) current->Visit(reinterpret_cast<uintptr_t>(__builtin_return_address(0)));
}

}  // namespace resonel::fuzz

#pragma once

#include <cstddef>
#include <cstdint>

namespace resonel::fuzz {

// Follows this thread through the code that the `fuzz` preset has instrumented. In any other build it sees
// nothing, and fuzzing is blind.
class Coverage {
 public:
  Coverage();
  ~Coverage();

  // Starts the counts of one input.
  void Restart() { ++run_; }
  // Grows when a branch is taken for the first time, or twice as often as by any input before.
  size_t features() const { return features_; }

  void Visit(uintptr_t place);

 private:
  struct Edge {
    uint32_t run = 0;
    uint16_t count = 0;
    uint16_t powers_seen = 0;
  };

  Edge edges_[1 << 16];
  uintptr_t previous_ = 0;
  uint32_t run_ = 0;
  size_t features_ = 0;
};

}  // namespace resonel::fuzz

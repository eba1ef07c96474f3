#pragma once

#include "support/driver.h"
#include "watched_program.h"

namespace resonel {

// A newcomer's visit to the real program, with the real mouse. A second copy of the app runs in the driver
// and takes the same steps, to tell where the controls are and when they can be reached.
class Visit {
 public:
  // With a `cache` of its own, as WatchedProgram takes it.
  explicit Visit(const std::filesystem::path& program, const std::filesystem::path& cache = {})
      : program_(program, {}, cache) {}

  const WatchedProgram& program() const { return program_; }

  Stretch Wait(double seconds);
  void WaitForControl(const std::string& control);
  // Each of these waits for the control first, and returns the moments that follow. `pixels` run to the right
  // and down.
  Stretch Tap(const std::string& control) { return Drag(control, {}); }
  Stretch Drag(const std::string& control, Vec2 pixels);
  // Lets the screen come to rest, then watches it for a while.
  Stretch Rest();

 private:
  WatchedProgram program_;
  Driver guide_;
};

}  // namespace resonel

#pragma once

#include <string>

#include "engine/async/task.h"

namespace resonel::platform {

// The services that a distribution of the app runs beside the backend, in one named environment per run. A
// desktop has none of its own: here, starting them settles the environment and logs it.
class OnlineServices : public Trackable {
 public:
  struct Options {
    std::string environment;
  };

  // Fails for an empty name, and for another one than the run has started with.
  Task<> Initialize(Options options);

  // Empty before the start.
  const std::string& environment() const { return environment_; }

 private:
  std::string environment_;
};

}  // namespace resonel::platform

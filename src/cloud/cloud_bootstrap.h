#pragma once

#include "engine/async/task.h"
#include "engine/scene/engine.h"

namespace resonel {

// Brings the backend's client up, before the first scene loads.
class CloudBootstrap {
 public:
  static void InitializeCloud();

  // Ends once the disk cache is on, or known to be out of reach.
  static inline PerRun<Task<>> InitializationTask;
};

}  // namespace resonel

#pragma once

#include <string>

#include "engine/async/task.h"

namespace resonel::platform {

enum class DependencyStatus { Available, StorageMissing };

// The backend as a whole. Its parts are services of their own: Auth, Database, RemoteConfig and Push. All of
// them are used on the main thread, and none answers inside the call that asked.
class Backend {
 public:
  virtual ~Backend() = default;

  // Whether the client has what it needs on this device. The network plays no part in it.
  virtual Task<DependencyStatus> CheckDependencies() = 0;

  virtual bool Reachable() const = 0;
  // Where the backend is, as the command line or the configuration file set it.
  virtual const std::string& address() const = 0;
};

}  // namespace resonel::platform

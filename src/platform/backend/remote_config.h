#pragma once

#include <chrono>
#include <map>
#include <string>

#include "engine/async/task.h"

namespace resonel::platform {

// Every value in its text form.
using ConfigValues = std::map<std::string, std::string>;

// Values that the backend's operator can change without a new version of the app.
class RemoteConfig {
 public:
  struct Settings {
    std::chrono::milliseconds fetch_timeout = std::chrono::minutes(1);
    std::chrono::milliseconds minimum_fetch_interval{0};
  };

  virtual ~RemoteConfig() = default;

  virtual Task<> Configure(Settings settings) = 0;
  virtual Task<> SetDefaults(ConfigValues defaults) = 0;
  // Asks the server, unless the last fetch (of an earlier run too) is younger than `cache_expiration` or the
  // minimum interval. Fails with a BackendError without an answer in time.
  virtual Task<> Fetch(std::chrono::milliseconds cache_expiration) = 0;
  // Puts the fetched values in force.
  virtual Task<> Activate() = 0;
  // The activated values over the defaults.
  virtual ConfigValues Values() const = 0;
};

}  // namespace resonel::platform

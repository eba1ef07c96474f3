#pragma once

#include <map>
#include <string>

#include "platform/json/json.h"

namespace resonel::platform {

class DeviceStorage;

// The server's last value for each path that was read. A value is never patched: once something below it is
// known to have changed it goes, so that an old record cannot pass for a new one.
class ValueCache {
 public:
  explicit ValueCache(DeviceStorage& storage) : storage_(storage) {}

  // Until then nothing is found, and nothing remembered.
  void Enable();
  void Disable();

  // Null when nothing is known, which is not to say that the node is missing.
  const Json* Find(const std::string& path) const;
  void Remember(const std::string& path, const Json& value);
  void ForgetAbove(const std::string& path);
  void ForgetWithin(const std::string& path);
  void Clear();

 private:
  void Forget(const std::string& path);

  DeviceStorage& storage_;
  std::map<std::string, Json> values_;
  bool enabled_ = false;
};

}  // namespace resonel::platform

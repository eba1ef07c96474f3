#pragma once

#include <string>

#include "engine/base/ordered_map.h"

namespace resonel {

struct RemoteConfigEntry {
  std::string key, value, type;
};

// The account service's table of typed values. The app's own remote configuration is platform::RemoteConfig.
class RemoteConfig {
 public:
  void Clear() { _entries.Clear(); }

  // Throws std::invalid_argument when the key is already there.
  void AddEntry(const std::string& key, const std::string& value, const std::string& type) {
    _entries.Add(key, {key, value, type});
  }

  // False, with both texts emptied, when the key is missing.
  bool GetEntry(const std::string& key, std::string& val, std::string& type) const {
    const RemoteConfigEntry* entry = _entries.Find(key);
    val = entry ? entry->value : "";
    type = entry ? entry->type : "";
    return entry != nullptr;
  }

 private:
  OrderedMap<RemoteConfigEntry> _entries;
};

}  // namespace resonel

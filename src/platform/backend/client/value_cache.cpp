/*
 * Mirrors the cache table of DeviceStorage in a map: lookups touch memory alone, and changes go to
 * both. Enable loads the stored rows, and Disable empties map and table.
 */
#include "platform/backend/client/value_cache.h"

#include "platform/backend/client/device_storage.h"
#include "platform/backend/path.h"

namespace resonel::platform {

void ValueCache::Enable() {
  if (!std::exchange(enabled_, true)) values_ = storage_.Cache();
}

void ValueCache::Disable() {
  Clear();
  enabled_ = false;
}

const Json* ValueCache::Find(const std::string& path) const {
  const auto found = values_.find(path);
  return found == values_.end() ? nullptr : &found->second;
}

void ValueCache::Remember(const std::string& path, const Json& value) {
  const Json* known = Find(path);
  // An unchanged value returns here, which spares a disk write.
  if (!enabled_ || (known ? *known == value : value.IsNull())) return;
  if (known) ForgetAbove(path);
  if (value.IsNull()) return ForgetWithin(path);
  values_.insert_or_assign(path, value);
  storage_.AddToCache(path, value);
}

void ValueCache::ForgetAbove(const std::string& path) {
  // From "users/a/b" this forgets "users/a" and then "users".
  for (auto above = ParentOf(path); !above.empty(); above = ParentOf(above)) Forget(std::string(above));
}

void ValueCache::ForgetWithin(const std::string& path) {
  // Scans everything because the entries below a path need not be neighbours: "a-b" sorts between
  // "a" and "a/b".
  for (auto entry = values_.begin(); entry != values_.end();) {
    // The key is copied and the iterator moved on first, since Forget erases the entry that both
    // refer to.
    const std::string candidate = entry++->first;
    if (IsWithin(candidate, path)) Forget(candidate);
  }
}

void ValueCache::Clear() {
  values_.clear();
  storage_.ClearCache();
}

void ValueCache::Forget(const std::string& path) {
  if (values_.erase(path) > 0) storage_.RemoveFromCache(path);
}

}  // namespace resonel::platform

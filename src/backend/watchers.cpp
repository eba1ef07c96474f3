/*
 * Watchers are kept sorted by path, so that a change finds those below it in one run of neighbours
 * and those above it by exact lookup.
 */
#include "backend/watchers.h"

#include "platform/backend/path.h"

namespace resonel::backend {

Watchers::Watch Watchers::Add(std::string path, std::function<void()> wake) {
  std::unique_lock lock(mutex_);
  const auto entry = by_path_.emplace(std::move(path), std::move(wake));
  // Unlocked first, because a shared_ptr that fails to allocate calls its deleter, which takes
  // this mutex.
  lock.unlock();
  return Watch(this, [this, entry](const void*) {
    const std::lock_guard removal(mutex_);
    by_path_.erase(entry);
  });
}

void Watchers::Wake(std::string_view path) {
  // Held during the calls, so that dropping a Watch waits for a running function.
  const std::lock_guard lock(mutex_);
  for (auto it = by_path_.lower_bound(path); it != by_path_.end() && it->first.starts_with(path); ++it) {
    // The prefix a/b also matches a/b-x, which sorts before a/b/c, so it is skipped without ending
    // the loop.
    if (platform::IsWithin(it->first, path)) it->second();
  }
  for (auto above = platform::ParentOf(path); !above.empty(); above = platform::ParentOf(above)) {
    for (auto [it, end] = by_path_.equal_range(above); it != end; ++it) it->second();
  }
}

}  // namespace resonel::backend

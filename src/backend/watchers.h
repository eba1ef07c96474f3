#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace resonel::backend {

// Who wants to hear of changes where. Any thread may call it, and a change costs only as much as it has
// watchers.
class Watchers {
 public:
  // Once it is gone, its function is not running and is not called again.
  using Watch = std::shared_ptr<const void>;

  // `wake` must be quick, and must not come back here.
  [[nodiscard]] Watch Add(std::string path, std::function<void()> wake);
  // Wakes those who watch `path`, or something above or below it.
  void Wake(std::string_view path);

 private:
  std::mutex mutex_;
  std::multimap<std::string, std::function<void()>, std::less<>> by_path_;
};

}  // namespace resonel::backend

#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace resonel::platform {

// Appends lines to a file on a thread of its own. The file never outgrows its limit: a full one moves to
// "<name>.old", in place of the one before. The destructor waits until everything is written.
class LineWriter {
 public:
  LineWriter(std::filesystem::path file, uintmax_t size_limit);

  // A line that is longer than the limit is dropped.
  void Append(std::string line);

 private:
  void Work(std::stop_token stop);
  void Write(const std::vector<std::string>& lines) const;

  const std::filesystem::path file_;
  const uintmax_t size_limit_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::vector<std::string> waiting_;
  std::jthread thread_;  // last, so that it ends before what it uses
};

}  // namespace resonel::platform

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/system/worker.h"

namespace resonel::platform {

// Appends lines to a file without making the caller wait. The file never outgrows its limit: a full one moves
// to "<name>.old", in place of the one before. The destructor waits until everything is written.
class LineWriter {
 public:
  LineWriter(std::filesystem::path file, uintmax_t size_limit);

  // A line that is longer than the limit is dropped.
  void Append(std::string line);
  // Removes both files, with the lines that are on their way, before it returns. A failure is logged.
  void Erase();

 private:
  void Write(const std::string& line);

  const std::filesystem::path file_, old_file_;
  const uintmax_t size_limit_;
  bool warned_ = false;
  Worker worker_;
};

}  // namespace resonel::platform

/*
 * Both writing and erasing run as jobs on the worker, so callers only queue work and the files are
 * touched in one place.
 */
#include "platform/analytics/line_writer.h"

#include <utility>

#include "engine/base/log.h"
#include "platform/files/disk_file_system.h"

namespace resonel::platform {

LineWriter::LineWriter(std::filesystem::path file, uintmax_t size_limit)
    : file_(std::move(file)), old_file_(file_.string() + ".old"), size_limit_(size_limit) {}

void LineWriter::Append(std::string line) {
  // The newline counts against the limit too.
  line += '\n';
  if (line.size() <= size_limit_) worker_.Post([this, line = std::move(line)] { Write(line); });
}

void LineWriter::Erase() {
  worker_.Post([this] {
    for (const std::filesystem::path& file : {old_file_, file_}) DiskFileSystem().Remove(file);
  });
  worker_.Wait();
}

void LineWriter::Write(const std::string& line) {
  DiskFileSystem disk;
  try {
    // With a limit of 100 and 90 bytes in the file, a line of 10 still fits and one of 11 moves
    // the file first.
    if (disk.Size(file_) + line.size() > size_limit_) disk.Rename(file_, old_file_);
    disk.Append(file_, line, FileMode::Private);
  } catch (const std::system_error& error) {
    if (!std::exchange(warned_, true)) Log::Warning("Analytics reports are being lost: {}", error.what());
  }
}

}  // namespace resonel::platform

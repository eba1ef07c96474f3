#include "platform/analytics/line_writer.h"

#include <fstream>
#include <utility>

#include "engine/base/log.h"

namespace resonel::platform {

namespace fs = std::filesystem;

LineWriter::LineWriter(fs::path file, uintmax_t size_limit)
    : file_(std::move(file)), size_limit_(size_limit), thread_([this](std::stop_token stop) { Work(stop); }) {}

void LineWriter::Append(std::string line) {
  line += '\n';
  if (line.size() > size_limit_) return;
  const std::lock_guard lock(mutex_);
  waiting_.push_back(std::move(line));
  wake_.notify_one();
}

void LineWriter::Work(std::stop_token stop) {
  bool warned = false;
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
    const std::vector<std::string> lines = std::exchange(waiting_, {});
    lock.unlock();
    try {
      Write(lines);
    } catch (const std::exception& error) {
      if (!std::exchange(warned, true)) Log::Warning("Cannot write {}: {}", file_.string(), error.what());
    }
    lock.lock();
  }
}

void LineWriter::Write(const std::vector<std::string>& lines) const {
  std::ofstream out;
  out.exceptions(std::ios::failbit | std::ios::badbit);
  out.open(file_, std::ios::app);
  uintmax_t size = fs::file_size(file_);
  for (const std::string& line : lines) {
    if (size + line.size() > size_limit_) {
      out.close();
      fs::rename(file_, fs::path(file_) += ".old");
      out.open(file_, std::ios::app);
      size = 0;
    }
    out << line;
    size += line.size();
  }
  out.close();
}

}  // namespace resonel::platform

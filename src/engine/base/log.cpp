#include "engine/base/log.h"

#include <fmt/chrono.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>

#include "engine/async/event.h"

namespace resonel {
namespace {

// Many days of everyday use fit, and a log that runs away still leaves the disk alone.
constexpr uintmax_t kLogFileBytes = uintmax_t{1} << 20;

std::atomic<LogLevel> lowest_printed = LogLevel::Warning;

// Messages quote what came from outside, such as a link's parameters. Control characters in them would
// forge lines, or put a NUL or a terminal's escape into the file, so each is written as an escape.
std::string OnOneLine(std::string_view message) {
  std::string line;
  line.reserve(message.size());
  for (const char c : message) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      line += c;
    } else if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else if (c == '\t') {
      line += "\\t";
    } else {
      line += fmt::format("\\x{:02x}", byte);
    }
  }
  return line;
}

class LogFile {
 public:
  void Open(const std::filesystem::path& path) {
    const std::lock_guard lock(mutex_);
    if (file_) std::fclose(std::exchange(file_, nullptr));
    path_ = path;
    if (path.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    const uintmax_t size = std::filesystem::file_size(path, error);
    Reopen(/*set_aside=*/!error && size >= kLogFileBytes);
  }

  void Erase() {
    const std::lock_guard lock(mutex_);
    if (path_.empty()) return;
    std::error_code error;
    std::filesystem::remove(OldPath(), error);
    std::filesystem::remove(path_, error);
    Reopen(/*set_aside=*/false);
  }

  void Append(LogLevel level, std::string_view message) {
    const std::lock_guard lock(mutex_);
    if (!file_) return;
    const auto now = std::chrono::system_clock::now();
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
    const std::string line =
        fmt::format("{:%F %T}.{:03} {}: {}\n", fmt::localtime(std::chrono::system_clock::to_time_t(now)),
                    milliseconds.count(), NameOf(level), OnOneLine(message));
    // Flushed at once, so that a crash or a kill keeps what led to it.
    const bool written =
        std::fwrite(line.data(), 1, line.size(), file_) == line.size() && std::fflush(file_) == 0;
    if (!written) return Fail();
    written_ += line.size();
    if (written_ >= kLogFileBytes) Reopen(/*set_aside=*/true);
  }

 private:
  void Reopen(bool set_aside) {
    if (file_) std::fclose(std::exchange(file_, nullptr));
    std::error_code error;
    if (set_aside) std::filesystem::rename(path_, OldPath(), error);
    // Private, as the record beside it is.
    const int descriptor = open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    file_ = descriptor < 0 ? nullptr : fdopen(descriptor, "a");
    if (!file_) {
      if (descriptor >= 0) close(descriptor);
      return Fail();
    }
    const uintmax_t size = std::filesystem::file_size(path_, error);
    written_ = error ? 0 : size;
  }

  std::filesystem::path OldPath() const {
    std::filesystem::path old = path_;
    return old.replace_extension(".old" + path_.extension().string());
  }

  void Fail() {
    if (file_) std::fclose(std::exchange(file_, nullptr));
    const std::string line = fmt::format("resonel: the log cannot be written to {}\n", path_.string());
    std::fwrite(line.data(), 1, line.size(), stderr);
  }

  std::mutex mutex_;
  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
  uintmax_t written_ = 0;
};

LogFile& TheLogFile() {
  // Never destroyed: threads may still log while the process ends.
  static LogFile& file = *new LogFile;
  return file;
}

thread_local Event<LogLevel, std::string_view> listeners;
thread_local bool notifying = false;

}  // namespace

std::string_view NameOf(LogLevel level) {
  constexpr std::string_view kNames[] = {"Info", "Warning", "Error", "Assertion", "Exception"};
  return kNames[static_cast<size_t>(level)];
}

std::string Describe(const std::exception_ptr& exception) {
  if (!exception) return {};
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "An exception of an unknown type.";
  }
}

void Log::Exception(const std::exception_ptr& exception) { Write(LogLevel::Exception, Describe(exception)); }

void Log::Write(LogLevel level, std::string_view message) {
  if (level >= lowest_printed) {
    const std::string line = fmt::format("{}: {}\n", NameOf(level), OnOneLine(message));
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  TheLogFile().Append(level, message);
  if (notifying) return;  // a listener that logs must not hear itself
  notifying = true;
  LogFailure([&] { listeners.Raise(level, message); });
  notifying = false;
}

void Log::Listen(const Trackable& owner, Listener listener) { listeners.Add(owner, std::move(listener)); }

void Log::PrintFrom(LogLevel level) { lowest_printed = level; }

void Log::KeepIn(const std::filesystem::path& file) { TheLogFile().Open(file); }

void Log::EraseKept() { TheLogFile().Erase(); }

}  // namespace resonel

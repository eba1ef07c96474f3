#pragma once

#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/ref.h"

namespace resonel {

enum class LogLevel { Info, Warning, Error, Assertion, Exception };

std::string_view NameOf(LogLevel level);

// The message of an exception, whatever its type.
std::string Describe(const std::exception_ptr& exception);

// Lines go to standard error, to the log file and to the listeners. Any thread may write; a listener hears
// the lines of the thread that added it.
class Log {
 public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  template <typename... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <typename... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <typename... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  static void Exception(const std::exception_ptr& exception);
  static void Write(LogLevel level, std::string_view message);

  static void Listen(const Trackable& owner, Listener listener);
  // Lines below this level reach the listeners and the log file only. Warning at first.
  static void PrintFrom(LogLevel level);
  // From now on every line, whatever its level, is also appended to `file` with the local time. The file is
  // kept small: past a megabyte it replaces its one predecessor, "NAME.old.EXT" beside it. When the file
  // cannot be written, that is said once on standard error, and the lines go on as before. An empty path
  // ends the file.
  static void KeepIn(const std::filesystem::path& file);
  // Empties the file and removes its predecessor, which go with the user's data since they may name the
  // account. Later lines go on into it.
  static void EraseKept();
};

// Runs `action` and logs what it throws: one faulty callback must not stop the frame.
template <typename Action>
void LogFailure(Action&& action) {
  try {
    action();
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

}  // namespace resonel

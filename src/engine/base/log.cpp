#include "engine/base/log.h"

#include <atomic>
#include <cstdio>

#include "engine/async/event.h"

namespace resonel {
namespace {

std::atomic<LogLevel> lowest_printed = LogLevel::Warning;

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
    const std::string line = fmt::format("{}: {}\n", NameOf(level), message);
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  if (notifying) return;  // a listener that logs must not hear itself
  notifying = true;
  LogFailure([&] { listeners.Raise(level, message); });
  notifying = false;
}

void Log::Listen(const Trackable& owner, Listener listener) { listeners.Add(owner, std::move(listener)); }

void Log::PrintFrom(LogLevel level) { lowest_printed = level; }

}  // namespace resonel

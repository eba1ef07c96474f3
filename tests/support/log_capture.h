/*
 * Copies log lines into lists that a test can search, with errors also in a list of their own.
 */
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace resonel {

// Collects what is logged while it exists.
class LogCapture : public Trackable {
 public:
  LogCapture() {
    Log::Listen(*this, [this](LogLevel level, std::string_view line) {
      lines.emplace_back(line);
      if (level >= LogLevel::Error) errors.emplace_back(line);
    });
  }

  // Counts lines, so one that holds the fragment twice counts once.
  int Count(std::string_view fragment) const {
    return std::ranges::count_if(lines, [&](const auto& line) { return line.find(fragment) != line.npos; });
  }
  // Empties the list, so the next call returns only newer errors; `lines` keeps them all.
  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

  std::vector<std::string> lines;
  std::vector<std::string> errors;  // with assertions and exceptions
};

}  // namespace resonel

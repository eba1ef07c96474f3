#pragma once

#include <optional>
#include <string>

#include "main/configuration.h"

namespace resonel {

inline constexpr int kExitBadUsage = 2;

// What one start of the program asks for.
struct Invocation {
  Configuration configuration;  // the file's settings, with the arguments on top
  std::string link;
  bool show_reminders = false;  // without a window
  bool verbose = false;
  // Set when the help, the version or a mistake has been printed, and there is nothing more to do.
  std::optional<int> exit_code;
};

Invocation ReadCommandLine(int argc, const char* const* argv);

}  // namespace resonel

#pragma once

#include <string>
#include <vector>

// Other programs are found on PATH and get their arguments as they stand: no shell ever reads them.
namespace resonel::platform {

struct ProcessResult {
  int exit_code = 0;  // -1 when a signal ended it
  std::string output;
  std::string errors;
};

// Waits for the program's end. Throws std::system_error when it cannot be started.
ProcessResult RunProcess(const std::vector<std::string>& command);

// Starts the program in a session of its own, so that it may outlive this one. Throws std::system_error when
// it cannot be started.
void StartProcess(const std::vector<std::string>& command);

// Lifts this process's limit of open files, usually 1,024, as far as it may go.
void AllowManyDescriptors();

}  // namespace resonel::platform

#pragma once

#include <sys/types.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

namespace resonel {

// A program that runs beside a test. It is killed with this object, or with the thread that started it.
class ChildProcess {
 public:
  // `user` names the one to run as, which only root can choose.
  explicit ChildProcess(const std::vector<std::string>& command, const std::string& user = {});
  ~ChildProcess() { Stop(SIGKILL); }

  pid_t id() const { return id_; }
  // Standard output and error so far.
  std::string Output() const;
  // Waits for a line that holds `marker`, and gives the rest of it. Throws when the program ends first.
  std::string AwaitLine(std::string_view marker);
  // Sends the signal and waits for the exit code; -1 when there is none.
  int Stop(int signal);

 private:
  TemporaryFolder folder_;
  pid_t id_ = 0;
};

// One of the project's programs, which are all built into one folder.
std::filesystem::path BuiltProgram(const std::string& name);

}  // namespace resonel

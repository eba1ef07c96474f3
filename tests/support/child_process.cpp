/*
 * Runs a program with its output going to a file in a temporary folder, which AwaitLine searches
 * for markers while the program runs. The methods share the process id, where zero stands for a
 * child that has already been waited for. AwaitLine and Stop both clear it when they collect the
 * child.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files/disk_file_system.h"
#include "support/real_time_wait.h"

namespace resonel {

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::string& user) {
  // setpriv replaces itself with the command, so the id stays that of the program.
  std::vector<std::string> words{"setpriv", "--pdeathsig", "KILL"};
  if (!user.empty()) words.insert(words.end(), {"--reuid", user, "--regid", "nogroup", "--clear-groups"});
  words.insert(words.end(), command.begin(), command.end());
  std::vector<char*> arguments;
  // These pointers lead into `words`, which must not change before the spawn.
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const std::string output = folder_.path() / "output";
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, S_IRWXU);
  // Duplicated after the open, so both streams share one file offset and do not overwrite each
  // other.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  const int error = posix_spawnp(&id_, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (error) throw std::system_error(error, std::generic_category(), "Cannot start " + command.at(0));
}

std::string ChildProcess::Output() const {
  return platform::DiskFileSystem().Read(folder_.path() / "output").value_or("");
}

std::string ChildProcess::AwaitLine(std::string_view marker) {
  std::optional<std::string> rest;
  const bool settled = Eventually([&] {
    // Checked before the output is read, so a line written just before the exit still counts.
    if (waitpid(id_, nullptr, WNOHANG) != 0) id_ = 0;
    const std::string output = Output();
    // For the marker "port " in "port 8080\n", start is 0 and end is 9, which leaves the four
    // characters "8080".
    const size_t start = output.find(marker), end = output.find('\n', start);
    if (end != output.npos) rest = output.substr(start + marker.size(), end - start - marker.size());
    return rest || id_ == 0;
  });
  if (!settled || !rest) throw std::runtime_error(fmt::format("No \"{}\" in: {}", marker, Output()));
  return *rest;
}

int ChildProcess::Stop(int signal) {
  if (id_ == 0) return -1;
  kill(id_, signal);
  int status = 0;
  // Clearing the id makes a second Stop, such as the destructor's, return at once.
  waitpid(std::exchange(id_, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::filesystem::path BuiltProgram(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

}  // namespace resonel

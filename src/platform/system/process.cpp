/*
 * Starts programs through posix_spawnp, with their input taken from /dev/null. RunProcess lets the
 * child write into two files in memory, waits for its end and then reads them. StartProcess leaves
 * the waiting to a detached thread.
 */
#include "platform/system/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <system_error>
#include <thread>

#include "platform/system/descriptor.h"

namespace resonel::platform {
namespace {

// Standard output and error are inherited where no descriptor is given.
pid_t Spawn(const std::vector<std::string>& command, short flags, const Descriptor& output,
            const Descriptor& errors) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  // posix_spawnp finds the end of the arguments by this null. The pointers lead into `command`,
  // which must stay unchanged until the call returns.
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The copy that dup2 makes does not inherit close-on-exec, so the child keeps its output while
  // the original descriptor closes.
  if (output) posix_spawn_file_actions_adddup2(&files, output.get(), STDOUT_FILENO);
  if (errors) posix_spawn_file_actions_adddup2(&files, errors.get(), STDERR_FILENO);

  // The signals that this process ignores are none of the child's business.
  sigset_t all_signals;
  sigfillset(&all_signals);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setsigdefault(&attributes, &all_signals);
  // Without POSIX_SPAWN_SETSIGDEF the signal set above would have no effect.
  posix_spawnattr_setflags(&attributes, flags | POSIX_SPAWN_SETSIGDEF);

  pid_t child = 0;
  const int error =
      posix_spawnp(&child, command.at(0).c_str(), &files, &attributes, arguments.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  // posix_spawnp returns its error instead of setting errno, so the clean-up calls above cannot
  // overwrite it.
  if (error) throw std::system_error(error, std::generic_category(), "Cannot start " + command[0]);
  return child;
}

// Collects the child, repeating the wait when a signal interrupts it. A failed wait gives -1, just
// as death by a signal does.
int WaitFor(pid_t child) {
  int status = 0;
  if (TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Unlike a pipe, a file in memory never fills up while nobody reads it.
Descriptor MemoryFile() {
  Descriptor file(memfd_create("process-output", MFD_CLOEXEC));
  if (!file) throw std::system_error(errno, std::generic_category(), "Cannot capture a program's output");
  return file;
}

std::string ContentsOf(const Descriptor& file) {
  // The end's offset is the size; a failed seek gives -1, which becomes an empty text.
  std::string contents(std::max<off_t>(lseek(file.get(), 0, SEEK_END), 0), '\0');
  // Reads from offset 0 wherever the file position stands, and cuts the text to the bytes that
  // really came.
  contents.resize(std::max<ssize_t>(pread(file.get(), contents.data(), contents.size(), 0), 0));
  return contents;
}

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& command) {
  const Descriptor output = MemoryFile(), errors = MemoryFile();
  const int exit_code = WaitFor(Spawn(command, 0, output, errors));
  return {exit_code, ContentsOf(output), ContentsOf(errors)};
}

void StartProcess(const std::vector<std::string>& command) {
  // Spawn runs on the caller's thread, so its exception reaches the caller. The new thread only
  // collects the child, which would otherwise remain a zombie while this process runs.
  std::thread(WaitFor, Spawn(command, POSIX_SPAWN_SETSID, Descriptor(), Descriptor())).detach();
}

void AllowManyDescriptors() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  // A process may raise its soft limit up to the hard one without privileges.
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace resonel::platform

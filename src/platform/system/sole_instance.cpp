#include "platform/system/sole_instance.h"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <system_error>

#include "platform/files/disk_file_system.h"

namespace resonel::platform {
namespace {

namespace fs = std::filesystem;

constexpr char kPipeName[] = "links.pipe";
// The holder of the lock may be just about to open its pipe, or just about to end.
constexpr int kAttempts = 100;
constexpr int kMillisecondsBetweenAttempts = 30;

[[noreturn]] void Fail(const fs::path& data_folder, int error) {
  throw std::system_error(error, std::generic_category(),
                          "Cannot use the data folder " + data_folder.string());
}

// Opened for writing too, so that the pipe does not read as closed between two later starts.
Descriptor OpenOwnEnd(const fs::path& pipe_path) {
  if (std::error_code ignored; !fs::is_fifo(pipe_path, ignored)) {
    fs::remove(pipe_path, ignored);
    mkfifo(pipe_path.c_str(), S_IRUSR | S_IWUSR);
  }
  return Descriptor(open(pipe_path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
}

// Up to PIPE_BUF bytes arrive whole or not at all.
bool Send(const fs::path& pipe_path, const std::string& link) {
  const Descriptor pipe(open(pipe_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
  return pipe && write(pipe.get(), link.c_str(), link.size() + 1) > 0;
}

}  // namespace

std::optional<SoleInstance> SoleInstance::ClaimOrHandOver(const fs::path& data_folder,
                                                          const std::string& link) {
  if (link.size() >= PIPE_BUF) throw std::runtime_error("The link is too long.");
  try {
    CreatePrivateFolders(data_folder);
  } catch (const std::system_error& error) {
    Fail(data_folder, error.code().value());
  }
  if (access(data_folder.c_str(), W_OK) != 0) Fail(data_folder, errno);

  // The folder itself is the lock: that works on a full disk, and no file can be deleted from under it.
  Descriptor lock(open(data_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!lock) Fail(data_folder, errno);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (flock(lock.get(), LOCK_EX | LOCK_NB) == 0) {
      return SoleInstance(std::move(lock), OpenOwnEnd(data_folder / kPipeName));
    }
    if (errno != EWOULDBLOCK) Fail(data_folder, errno);
    if (Send(data_folder / kPipeName, link)) return std::nullopt;
    poll(nullptr, 0, kMillisecondsBetweenAttempts);
  }
  throw std::runtime_error("Resonel is already running on " + data_folder.string() + " and does not answer.");
}

std::vector<std::string> SoleInstance::TakeLaterStarts() {
  char buffer[PIPE_BUF];
  if (const ssize_t count = read(pipe_.get(), buffer, sizeof buffer); count > 0)
    unread_.append(buffer, count);

  std::vector<std::string> links;
  for (size_t end; (end = unread_.find('\0')) != unread_.npos; unread_.erase(0, end + 1)) {
    links.push_back(unread_.substr(0, end));
  }
  return links;
}

}  // namespace resonel::platform

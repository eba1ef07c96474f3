/*
 * Carries out file operations on the real disk, with std::filesystem for names and folders and
 * POSIX calls for contents. Reading, writing and syncing each open the file through a temporary
 * OpenFile, which lasts for that one operation. Failures surface as std::system_error, or the
 * filesystem_error derived from it, which FileSystem::Replace relies on for its cleanup.
 */
#include "platform/files/disk_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/system/descriptor.h"

namespace resonel::platform {
namespace {

namespace fs = std::filesystem;

class OpenFile {
 public:
  // path_ has to be initialized before file_, because a failed open names it in the error. The
  // mode matters only when the flags create the file.
  OpenFile(const fs::path& path, int flags, FileMode mode = FileMode::Private)
      : path_(path),
        file_(Call("open", [&] { return open(path.c_str(), flags | O_CLOEXEC, static_cast<int>(mode)); })) {}

  // In one allocation, of the size the file has when it is opened: growing by steps would touch twice as
  // much.
  std::string ReadAll(size_t most) {
    struct stat status {};
    Call("stat", [&] { return fstat(file_.get(), &status); });
    std::string bytes;
    bytes.reserve(std::min(static_cast<size_t>(std::max<off_t>(status.st_size, 0)), most));
    char block[1 << 16];
    // The size was only a hint: reading goes on until the end or the limit, so a file that has
    // grown meanwhile is read too.
    while (bytes.size() < most) {
      const size_t wanted = std::min(sizeof block, most - bytes.size());
      const size_t count = Call("read", [&] { return read(file_.get(), block, wanted); });
      if (count == 0) break;
      bytes.append(block, count);
    }
    return bytes;
  }

  void WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
      // A write may take only part of the bytes; the loop goes on with the rest.
      bytes.remove_prefix(Call("write", [&] { return write(file_.get(), bytes.data(), bytes.size()); }));
    }
  }

  void Sync() {
    Call("sync", [&] { return fsync(file_.get()); });
  }

 private:
  // Repeats a call that a signal interrupted and throws on other errors. The call must report
  // failure as a negative result with errno set.
  template <typename SystemCall>
  ssize_t Call(std::string_view verb, SystemCall call) const {
    for (;;) {
      if (const ssize_t result = call(); result >= 0) return result;
      // Copied at once, since building the message could change errno.
      if (const int error = errno; error != EINTR) {
        throw std::system_error(error, std::generic_category(),
                                "Cannot " + std::string(verb) + " " + path_.string());
      }
    }
  }

  // Only a reference, so the path must outlive this object.
  const fs::path& path_;
  Descriptor file_;
};

}  // namespace

bool DiskFileSystem::Exists(const Path& path) const { return fs::exists(path); }

bool DiskFileSystem::IsFolder(const Path& path) const { return fs::is_directory(path); }

std::optional<std::string> DiskFileSystem::Read(const Path& file, size_t most) const {
  // A missing file gives nullopt, an empty one an empty string.
  if (!Exists(file)) return std::nullopt;
  return OpenFile(file, O_RDONLY).ReadAll(most);
}

uintmax_t DiskFileSystem::Size(const Path& file) const { return Exists(file) ? fs::file_size(file) : 0; }

std::vector<fs::path> DiskFileSystem::List(const Path& folder) const {
  std::vector<Path> paths(fs::directory_iterator(folder), fs::directory_iterator{});
  // The directory iterator promises no order.
  std::ranges::sort(paths);
  return paths;
}

void DiskFileSystem::Write(const Path& file, std::string_view bytes, FileMode mode) {
  // O_TRUNC empties an existing file before the first byte is written, so an interruption can lose
  // both versions; Replace avoids that.
  OpenFile(file, O_WRONLY | O_CREAT | O_TRUNC, mode).WriteAll(bytes);
}

void DiskFileSystem::Append(const Path& file, std::string_view bytes, FileMode mode) {
  OpenFile(file, O_WRONLY | O_CREAT | O_APPEND, mode).WriteAll(bytes);
}

// Read-only, because a folder cannot be opened for writing and Replace syncs folders too.
void DiskFileSystem::Sync(const Path& path) { OpenFile(path, O_RDONLY).Sync(); }

void DiskFileSystem::Rename(const Path& from, const Path& to) { fs::rename(from, to); }

// Takes a folder with all its contents, and a missing path is no error.
void DiskFileSystem::Remove(const Path& path) { fs::remove_all(path); }

void CreatePrivateFolders(const fs::path& folder) {
  if (folder.empty() || fs::is_directory(folder)) return;
  // Parents come first. The recursion ends at an existing folder, at the empty parent of a
  // relative path, or at the root, which is its own parent.
  if (folder.has_parent_path() && folder.parent_path() != folder) CreatePrivateFolders(folder.parent_path());
  // EEXIST is accepted because another process, or the recursion for a path ending in a slash, may
  // have just created it.
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    throw std::system_error(errno, std::generic_category(), "Cannot create the folder " + folder.string());
  }
}

void DiskFileSystem::CreateFolder(const Path& folder) { CreatePrivateFolders(folder); }

}  // namespace resonel::platform

/*
 * Builds safer file replacement, and the keeping of unreadable files under numbered names, on the
 * basic operations that a concrete file system supplies.
 */
#include "platform/files/file_system.h"

#include "engine/base/log.h"

namespace resonel::platform {

void FileSystem::Replace(const Path& file, std::string_view bytes, FileMode mode) {
  const Path folder = file.has_parent_path() ? file.parent_path() : ".";
  // In the same folder, so that the rename stays within one file system.
  const Path draft = Path(file) += ".tmp";
  if (!Exists(folder)) CreateFolder(folder);
  try {
    Write(draft, bytes, mode);
    // The contents must be on disk before the rename, or a power cut could leave the final name on
    // an incomplete file.
    Sync(draft);
    Rename(draft, file);
  } catch (const std::system_error&) {
    try {
      Remove(draft);
    } catch (const std::system_error& error) {
      Log::Warning("A temporary file is left behind: {}", error.what());
    }
    // Rethrows the original error, even if the cleanup failed as well.
    throw;
  }
  // Makes the rename itself last. If this throws, the new contents are already in place.
  Sync(folder);
}

FileSystem::Path FileSystem::UnreadableName(const Path& file, int number) const {
  Path name = Path(file) += ".unreadable";
  return number == 1 ? name : name += "." + std::to_string(number);
}

FileSystem::Path FileSystem::NextUnreadableName(const Path& file) const {
  int number = 1;
  while (number < kMostUnreadable && Exists(UnreadableName(file, number))) ++number;
  // Once all the names are taken, the last is reused and its copy replaced.
  return UnreadableName(file, number);
}

void FileSystem::KeepUnreadable(const Path& file, std::string_view bytes) {
  Replace(NextUnreadableName(file), bytes);
}

void FileSystem::SetUnreadableAside(const Path& file) {
  Rename(file, NextUnreadableName(file));
  Sync(file.has_parent_path() ? file.parent_path() : ".");
}

void FileSystem::RemoveUnreadable(const Path& file) {
  for (int number = 1; number <= kMostUnreadable; ++number) {
    const Path copy = UnreadableName(file, number);
    Remove(copy);
    // A draft that an interrupted KeepUnreadable left.
    Remove(Path(copy) += ".tmp");
  }
}

}  // namespace resonel::platform

#include "platform/files/file_system.h"

#include "engine/base/log.h"

namespace resonel::platform {

void FileSystem::Replace(const Path& file, std::string_view bytes, FileMode mode) {
  const Path folder = file.has_parent_path() ? file.parent_path() : ".";
  const Path draft = Path(file) += ".tmp";
  if (!Exists(folder)) CreateFolder(folder);
  try {
    Write(draft, bytes, mode);
    Sync(draft);
    Rename(draft, file);
  } catch (const std::system_error&) {
    try {
      Remove(draft);
    } catch (const std::system_error& error) {
      Log::Warning("A temporary file is left behind: {}", error.what());
    }
    throw;
  }
  Sync(folder);
}

void FileSystem::KeepUnreadable(const Path& file, std::string_view bytes) {
  Replace(Path(file) += ".unreadable", bytes);
}

}  // namespace resonel::platform

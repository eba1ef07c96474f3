#pragma once

#include "platform/files/file_system.h"

namespace resonel::platform {

// Creates the folder and whatever of its parents is missing, each for its owner alone, as the places where
// a user's data goes should be. An existing one is no error, and keeps its mode.
void CreatePrivateFolders(const std::filesystem::path& folder);

class DiskFileSystem : public FileSystem {
 public:
  bool Exists(const Path& path) const override;
  bool IsFolder(const Path& path) const override;
  std::optional<std::string> Read(const Path& file, size_t most = SIZE_MAX) const override;
  uintmax_t Size(const Path& file) const override;
  std::vector<Path> List(const Path& folder) const override;
  void Write(const Path& file, std::string_view bytes, FileMode mode = FileMode::Private) override;
  void Append(const Path& file, std::string_view bytes, FileMode mode = FileMode::Private) override;
  void Sync(const Path& path) override;
  void Rename(const Path& from, const Path& to) override;
  void Remove(const Path& path) override;
  void CreateFolder(const Path& folder) override;
};

}  // namespace resonel::platform

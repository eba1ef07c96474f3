#pragma once

#include "platform/files/file_system.h"

namespace resonel::platform {

class DiskFileSystem : public FileSystem {
 public:
  bool Exists(const Path& path) const override;
  bool IsFolder(const Path& path) const override;
  std::optional<std::string> Read(const Path& file) const override;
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

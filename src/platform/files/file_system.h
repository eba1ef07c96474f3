#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace resonel::platform {

// Who may read a newly created file.
enum class FileMode { Private = 0600, Shared = 0644 };

// The one way to the disk. Contents are bytes in a std::string; every failure is a std::system_error that
// names the path. The disk's implementation may be used from any thread.
class FileSystem {
 public:
  using Path = std::filesystem::path;

  virtual ~FileSystem() = default;

  // Gives the file these bytes, durably and all at once: after a failure, a crash or a power cut it holds
  // either the old bytes or the new ones. Creates the folder if need be. One writer per file at a time.
  void Replace(const Path& file, std::string_view bytes, FileMode mode = FileMode::Private);
  // A file that makes no sense is kept as "<file>.unreadable", the next as "<file>.unreadable.2", and so on
  // up to kMostUnreadable copies; from then on the last of them gives way to the newest, so that the oldest,
  // which may hold the only history there is, stay.
  static constexpr int kMostUnreadable = 10;
  // Copies the bytes of a file that makes no sense aside, before a save overwrites it.
  void KeepUnreadable(const Path& file, std::string_view bytes);
  // Moves aside a file that cannot even be read, as it is.
  void SetUnreadableAside(const Path& file);
  // The copies that were kept of the file, and their drafts.
  void RemoveUnreadable(const Path& file);

  virtual bool Exists(const Path& path) const = 0;
  virtual bool IsFolder(const Path& path) const = 0;
  // None when the file does not exist. Of a longer file, the first `most` bytes.
  virtual std::optional<std::string> Read(const Path& file, size_t most = SIZE_MAX) const = 0;
  // In bytes; 0 when the file does not exist.
  virtual uintmax_t Size(const Path& file) const = 0;
  // The full paths of what lies directly in the folder, sorted.
  virtual std::vector<Path> List(const Path& folder) const = 0;

  // The single steps. Write and Append create a missing file; neither is durable before a Sync.
  virtual void Write(const Path& file, std::string_view bytes, FileMode mode = FileMode::Private) = 0;
  virtual void Append(const Path& file, std::string_view bytes, FileMode mode = FileMode::Private) = 0;
  // Makes a file's bytes, or the names in a folder, survive a power cut.
  virtual void Sync(const Path& path) = 0;
  // Replaces an existing file `to` atomically.
  virtual void Rename(const Path& from, const Path& to) = 0;
  // A file, or a folder with all it holds. A missing one is no error.
  virtual void Remove(const Path& path) = 0;
  // With its parents. An existing one is no error.
  virtual void CreateFolder(const Path& folder) = 0;

 private:
  Path UnreadableName(const Path& file, int number) const;
  Path NextUnreadableName(const Path& file) const;
};

}  // namespace resonel::platform

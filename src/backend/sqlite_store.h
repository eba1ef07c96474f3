#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "backend/store.h"
#include "platform/sqlite/sqlite.h"

namespace resonel::backend {

// A store in one file, for one service at a time. Reads of several threads go on together.
class SqliteStore final : public Store {
 public:
  // Lives in memory when `file` is empty.
  explicit SqliteStore(const std::filesystem::path& file);

  platform::User SignIn(const Identity& identity, const std::string& new_id, const std::string& token_hash,
                        int64_t now_ms) override;
  std::optional<std::string> UserOf(const std::string& token_hash) override;
  void DeleteAccount(const std::string& user_id) override;
  void MergeInto(const std::string& anonymous_token_hash, const std::string& token_hash) override;
  void DeleteData(const std::string& user_id) override;
  bool Retired(const std::string& token_hash) override;
  std::vector<Leaf> Read(const std::string& path, size_t most_bytes) override;
  bool Write(const Receipt& receipt, const TreeChange& change, int64_t now_ms, size_t largest_node) override;
  bool HasReceipt(const Receipt& receipt) override;
  void Publish(const TreeChange& change, int64_t now_ms) override;
  void Watch(ChangeListener listener) override;

 private:
  void Migrate();
  // Of the leaves that the change removes, and of those it adds.
  int64_t BytesOf(const TreeChange& change);
  static int64_t BytesAdded(const TreeChange& change, int64_t stamp);
  void Apply(const TreeChange& change, int64_t stamp);
  void Announce(const std::vector<std::string>& paths) const;

  // For reads, which the journal lets go on beside the writes. None for a store in memory, or when the file
  // cannot be opened again.
  std::unique_ptr<platform::Sqlite> TakeReader();

  const std::filesystem::path file_;
  std::recursive_mutex mutex_;
  platform::Sqlite database_;
  ChangeListener listener_;
  std::mutex readers_mutex_;
  std::vector<std::unique_ptr<platform::Sqlite>> idle_readers_;
};

}  // namespace resonel::backend

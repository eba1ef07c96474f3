#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/json/json.h"
#include "platform/sqlite/sqlite.h"

namespace resonel::platform {

// What the client keeps between runs, in one file that only its owner can read. A change is on the disk when
// its call returns. Nothing throws: when the disk fails that is logged, and the run goes on from memory.
//
// A file that cannot be written, as on a full disk, is still read: the run starts from what the last one kept
// (the sign-in above all). Changes that the disk refuses wait in memory, in their order, and go to the file
// with the next change that the disk takes.
class DeviceStorage {
 public:
  explicit DeviceStorage(const std::filesystem::path& file);

  bool Works() const { return database_.has_value(); }

  // Null when there is none; keeping null removes.
  Json Kept(std::string_view name);
  void Keep(std::string_view name, const Json& value);

  // The unsent writes by their numbers, which only ever grow.
  std::map<int64_t, Json> Outbox();
  int64_t LastWriteNumber();
  void AddToOutbox(int64_t number, std::string_view request);
  void RemoveFromOutbox(int64_t number);
  void ClearOutbox();

  // Values by their paths.
  std::map<std::string, Json> Cache();
  void AddToCache(std::string_view path, const Json& value);
  void RemoveFromCache(std::string_view path);
  void ClearCache();

  // Leaves no trace of what was removed.
  void Scrub();

 private:
  void Run(const char* sql, Sqlite::Parameters parameters = {},
           const std::function<void(const Sqlite::Row&)>& each_row = {});
  struct Unwritten {
    const char* sql;
    std::vector<std::variant<int64_t, std::string>> parameters;
  };

  // Logs the first of a row of failures only.
  void Change(const char* sql, Sqlite::Parameters parameters = {});
  void ChangeCache(const char* sql, Sqlite::Parameters parameters);
  void WriteUnwritten();
  bool OpenForWriting();

  std::filesystem::path file_;
  std::optional<Sqlite> database_;
  bool read_only_ = false;
  double next_opening_ = 0;  // in real time
  std::deque<Unwritten> unwritten_;
  bool cache_cleared_ = false;  // among the unwritten changes
  bool scrub_ = false;          // once the unwritten changes are in
  bool failing_ = false;
};

}  // namespace resonel::platform

/*
 * Keeps named values, unsent writes and cached values in three tables of one SQLite file. Reads go
 * straight to the file through Run. Changes all pass through the queue unwritten_, which
 * WriteUnwritten empties from the front, normally within the same call. When the disk refuses, the
 * queue stays and the next change tries it again. The constructor settles whether the file is
 * writable, only readable or not open at all, and a readable one may become writable later through
 * OpenForWriting.
 */
#include "platform/backend/client/device_storage.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace resonel::platform {
namespace {

using Row = Sqlite::Row;

// It runs at each writable opening, hence IF NOT EXISTS. AUTOINCREMENT makes SQLite record the
// highest number ever used in sqlite_sequence, which LastWriteNumber depends on.
constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS kept (name TEXT PRIMARY KEY, json TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS outbox (number INTEGER PRIMARY KEY AUTOINCREMENT, request TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS cache (path TEXT PRIMARY KEY, json TEXT NOT NULL);
)";

constexpr const char* kClearCache = "DELETE FROM cache";

}  // namespace

// Ends in one of three states: writable, read-only, or without a database_, where reads find
// nothing and changes are dropped. A file reported as damaged goes straight to the third, without
// the read-only try.
DeviceStorage::DeviceStorage(const std::filesystem::path& file) : file_(file) {
  try {
    Sqlite::SetAsideIfDamaged(file);
    database_.emplace(file, kSchema);
    return;
  } catch (const SqliteError& error) {
    Log::Error("DeviceStorage cannot open [{}]: [{}]", file.string(), error.what());
    if (error.damaged) return;
  }
  try {
    database_.emplace(Sqlite::ReadOnly(file));
    read_only_ = true;
    Log::Warning("DeviceStorage reads [{}], and keeps its changes in memory until it can write them",
                 file.string());
  } catch (const SqliteError& error) {
    Log::Error("DeviceStorage cannot read [{}] either: [{}]", file.string(), error.what());
  }
}

Json DeviceStorage::Kept(std::string_view name) {
  Json value;
  Run("SELECT json FROM kept WHERE name = ?", {name},
      [&](const Row& row) { value = Json::Parse(row.Text(0)); });
  return value;
}

void DeviceStorage::Keep(std::string_view name, const Json& value) {
  if (value.IsNull()) return Change("DELETE FROM kept WHERE name = ?", {name});
  Change("REPLACE INTO kept VALUES (?, ?)", {name, value.Dump()});
}

std::map<int64_t, Json> DeviceStorage::Outbox() {
  std::map<int64_t, Json> writes;
  Run("SELECT number, request FROM outbox", {},
      [&](const Row& row) { writes.emplace(row.Integer(0), Json::Parse(row.Text(1))); });
  return writes;
}

// The sequence outlives the rows: after writes 1 to 3 were added and removed again, the outbox is
// empty but this still gives 3. It is 0 when nothing was ever added.
int64_t DeviceStorage::LastWriteNumber() {
  int64_t number = 0;
  Run("SELECT seq FROM sqlite_sequence WHERE name = 'outbox'", {},
      [&](const Row& row) { number = row.Integer(0); });
  return number;
}

void DeviceStorage::AddToOutbox(int64_t number, std::string_view request) {
  Change("INSERT INTO outbox VALUES (?, ?)", {number, request});
}

void DeviceStorage::RemoveFromOutbox(int64_t number) {
  Change("DELETE FROM outbox WHERE number = ?", {number});
}

void DeviceStorage::ClearOutbox() { Change("DELETE FROM outbox"); }

std::map<std::string, Json> DeviceStorage::Cache() {
  std::map<std::string, Json> values;
  Run("SELECT path, json FROM cache", {},
      [&](const Row& row) { values.emplace(row.Text(0), Json::Parse(row.Text(1))); });
  return values;
}

void DeviceStorage::AddToCache(std::string_view path, const Json& value) {
  ChangeCache("REPLACE INTO cache VALUES (?, ?)", {path, value.Dump()});
}

void DeviceStorage::RemoveFromCache(std::string_view path) {
  ChangeCache("DELETE FROM cache WHERE path = ?", {path});
}

void DeviceStorage::ClearCache() { Change(kClearCache); }

// Only sets a flag, as removals may still be waiting in the queue; WriteUnwritten scrubs once they
// are in the file.
void DeviceStorage::Scrub() {
  scrub_ = true;
  WriteUnwritten();
}

// Errors end here, and the caller keeps whatever the rows before the error gave it. Changes still
// in unwritten_ do not show in the results.
void DeviceStorage::Run(const char* sql, Sqlite::Parameters parameters,
                        const std::function<void(const Row&)>& each_row) {
  if (!database_) return;
  try {
    database_->Run(sql, parameters, each_row);
  } catch (const std::runtime_error& error) {
    Log::Error("DeviceStorage/Run [{}] failed: [{}]", sql, error.what());
  }
}

// Queues the change even when the disk is fine, so that it cannot overtake an earlier one. Text is
// copied because the caller's views may be gone by the time of a retry; `sql` is kept as a bare
// pointer and so must be a literal.
void DeviceStorage::Change(const char* sql, Sqlite::Parameters parameters) {
  if (!database_) return;
  Unwritten& change = unwritten_.emplace_back(Unwritten{sql, {}});
  for (const Sqlite::Parameter& parameter : parameters) {
    if (const auto* text = std::get_if<std::string_view>(&parameter)) {
      change.parameters.emplace_back(std::string(*text));
    } else {
      change.parameters.emplace_back(std::get<int64_t>(parameter));
    }
  }
  WriteUnwritten();
}

// While the disk refuses, the cache that it will get is an empty one: it costs nothing to keep, and a value
// that has been forgotten meanwhile cannot come back.
void DeviceStorage::ChangeCache(const char* sql, Sqlite::Parameters parameters) {
  if (unwritten_.empty()) return Change(sql, parameters);
  // The first cache change behind a waiting queue becomes one DELETE, and later ones are dropped
  // until the queue is through. The flag is set before the call because Change may empty the queue
  // at once and reset it.
  if (!std::exchange(cache_cleared_, true)) Change(kClearCache);
}

// In their order, so that the file ends as if the disk had taken each at once.
void DeviceStorage::WriteUnwritten() {
  if (!database_ || (read_only_ && !OpenForWriting())) return;
  try {
    // A change is popped only after its turn. If the second of three hits a full disk, the first
    // is gone and the other two stay for the next try.
    for (; !unwritten_.empty(); unwritten_.pop_front()) {
      const Unwritten& change = unwritten_.front();
      std::vector<Sqlite::Parameter> parameters;
      for (const auto& value : change.parameters) {
        // Text parameters become views into the queued strings, which live until pop_front.
        std::visit([&](const auto& it) { parameters.emplace_back(it); }, value);
      }
      try {
        database_->RunWith(change.sql, parameters);
      } catch (const SqliteError& error) {
        // A disk error leaves the loop with the change still in front. Any other error is logged
        // and the change popped, or it would block all those behind it for good.
        if (error.of_the_disk) throw;
        Log::Error("DeviceStorage [{}] failed: [{}]", change.sql, error.what());  // and never will work
      }
    }
    // Reached only with an empty queue, so no DELETE of the cache is waiting any more.
    cache_cleared_ = false;
    if (std::exchange(scrub_, false)) database_->Scrub();
    if (std::exchange(failing_, false)) Log::Info("DeviceStorage writes [{}] again", file_.string());
  } catch (const SqliteError& error) {
    if (!std::exchange(failing_, true)) {
      Log::Error("DeviceStorage could not write [{}]: [{}]", file_.string(), error.what());
    }
  }
}

// Tried now and then, as opening costs more than a change.
bool DeviceStorage::OpenForWriting() {
  constexpr double kSecondsBetweenTries = 5;
  if (!Engine::CurrentRun() || Time::Real() < next_opening_) return false;
  // Set before the try, so that a failure counts too: after one at 12.0 seconds the next comes at
  // 17.0 or later.
  next_opening_ = Time::Real() + kSecondsBetweenTries;
  try {
    // Opened in a local first; if this throws, the read-only database_ stays in use.
    Sqlite writable(file_, kSchema);
    database_.emplace(std::move(writable));
    read_only_ = false;
    return true;
  } catch (const SqliteError&) {
    return false;
  }
}

}  // namespace resonel::platform

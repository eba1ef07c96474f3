#include "platform/backend/client/device_storage.h"

#include "engine/base/log.h"

namespace resonel::platform {
namespace {

using Row = Sqlite::Row;

constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS kept (name TEXT PRIMARY KEY, json TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS outbox (number INTEGER PRIMARY KEY AUTOINCREMENT, request TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS cache (path TEXT PRIMARY KEY, json TEXT NOT NULL);
)";

}  // namespace

DeviceStorage::DeviceStorage(const std::filesystem::path& file) {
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
    Log::Warning("DeviceStorage reads [{}], but this run keeps its changes in memory", file.string());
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
  Change("REPLACE INTO cache VALUES (?, ?)", {path, value.Dump()});
}

void DeviceStorage::RemoveFromCache(std::string_view path) {
  Change("DELETE FROM cache WHERE path = ?", {path});
}

void DeviceStorage::ClearCache() { Change("DELETE FROM cache"); }

void DeviceStorage::Scrub() {
  if (database_ && !read_only_) LogFailure([&] { database_->Scrub(); });
}

void DeviceStorage::Run(const char* sql, Sqlite::Parameters parameters,
                        const std::function<void(const Row&)>& each_row) {
  if (!database_) return;
  try {
    database_->Run(sql, parameters, each_row);
  } catch (const std::runtime_error& error) {
    Log::Error("DeviceStorage/Run [{}] failed: [{}]", sql, error.what());
  }
}

void DeviceStorage::Change(const char* sql, Sqlite::Parameters parameters) {
  if (!database_ || read_only_) return;
  try {
    database_->Run(sql, parameters);
    failing_ = false;
  } catch (const std::runtime_error& error) {
    if (!std::exchange(failing_, true))
      Log::Error("DeviceStorage/Change [{}] failed: [{}]", sql, error.what());
  }
}

}  // namespace resonel::platform

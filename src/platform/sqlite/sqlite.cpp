/*
 * Wraps a SQLite connection: it opens or creates a database, runs SQL with bound parameters and
 * turns failures into SqliteError through Check. Run and RunWith take their statements from the
 * cache in Prepared and reset them afterwards, and Transact puts several steps into one
 * transaction. A writable connection gets its settings first and its schema second, while ReadOnly
 * leaves out both.
 */
#include "platform/sqlite/sqlite.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <optional>

#include "engine/base/log.h"
#include "platform/files/disk_file_system.h"
#include "platform/system/descriptor.h"

namespace resonel::platform {
namespace {

constexpr int kBusyTimeoutMs = 5000;
constexpr const char* kSettings =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA secure_delete = ON;"
    "PRAGMA foreign_keys = ON;";

// SQLite gives its journal the mode of the database. A failure here shows when that is opened.
void CreatePrivately(const std::filesystem::path& file) {
  try {
    CreatePrivateFolders(file.parent_path());
  } catch (const std::system_error&) {
  }
  // O_EXCL leaves an existing file as it is. A new one is empty and open to its owner alone, and
  // SQLite takes an empty file for a new database.
  const Descriptor created(open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
}

// The characters that a URI would take for the start of its query or fragment, or for an escape.
std::string UriPath(const std::filesystem::path& file) {
  std::string path;
  for (const char c : std::filesystem::absolute(file).string()) {
    if (c == '?' || c == '#' || c == '%') {
      path += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    } else {
      path += c;
    }
  }
  return path;
}

}  // namespace

int64_t Sqlite::Row::Integer(int column) const { return sqlite3_column_int64(statement_, column); }

std::string Sqlite::Row::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
}

void Sqlite::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void Sqlite::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Sqlite::Sqlite(const std::filesystem::path& file, const char* schema) {
  if (!file.empty()) CreatePrivately(file);
  Open(file.empty() ? ":memory:" : file.string(), SQLITE_OPEN_READWRITE);
  // Comes before the transaction, inside which neither the journal mode nor foreign_keys can be
  // changed.
  Check(sqlite3_exec(connection_.get(), kSettings, nullptr, nullptr, nullptr));
  // Runs at each writable opening, so the schema has to bear tables that already exist; a failure
  // undoes it as a whole.
  Transact([&] { Check(sqlite3_exec(connection_.get(), schema, nullptr, nullptr, nullptr)); });
}

// Reading a journal needs its index, which is made on the disk. A file that was closed cleanly has no
// journal, and is read as it lies; one that was not is read with its journal if its index is still there.
Sqlite Sqlite::ReadOnly(const std::filesystem::path& file) {
  const std::string name = "file:" + UriPath(file);
  std::optional<SqliteError> failure;
  for (const char* options : {"?mode=ro", "?immutable=1"}) {
    Sqlite database;
    try {
      database.Open(name + options, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
      database.Run("SELECT count(*) FROM sqlite_schema");  // the file is first read here
      return database;
    } catch (const SqliteError& error) {
      failure = error;
    }
  }
  throw *failure;
}

void Sqlite::Open(const std::string& name, int flags) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(name.c_str(), &connection, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  // Taken over before the check: a failed open usually still leaves a connection, which holds the
  // message and has to be closed.
  connection_.reset(connection);
  Check(result);
  sqlite3_busy_timeout(connection, kBusyTimeoutMs);
}

void Sqlite::SetAsideIfDamaged(const std::filesystem::path& file) {
  std::error_code ignored;
  if (!std::filesystem::exists(file, ignored)) return;
  bool damaged = false;
  try {
    // The temporary connection closes at the end of this statement, before the files are renamed.
    // A failure such as a busy database does not count as damage.
    Sqlite(file, "").Run("PRAGMA quick_check(1)", {}, [&](const Row& row) { damaged = row.Text(0) != "ok"; });
  } catch (const SqliteError& error) {
    damaged = error.damaged;
  }
  if (!damaged) return;

  const std::string name = file.string();
  Log::Error("Sqlite/SetAsideIfDamaged [{0}] is damaged and becomes [{0}.damaged]", name);
  // The journal and index keep names that match the database: x.db-wal becomes x.db.damaged-wal.
  // Left behind, they would meet a new database of the old name.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::filesystem::rename(name + suffix, name + ".damaged" + suffix, ignored);
  }
}

void Sqlite::Run(const char* sql, Parameters parameters, const std::function<void(const Row&)>& each_row) {
  RunWith(sql, std::span(parameters.begin(), parameters.size()), each_row);
}

void Sqlite::RunWith(const char* sql, std::span<const Parameter> parameters,
                     const std::function<void(const Row&)>& each_row) {
  sqlite3_stmt* statement = Prepared(sql);
  // Resets even if each_row throws; a statement left in mid-run cannot be bound again and may hold
  // its lock.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> reset_at_end(statement, sqlite3_reset);

  for (int index = 1; const auto& parameter : parameters) {
    if (const auto* text = std::get_if<std::string_view>(&parameter)) {
      const char* bytes = text->empty() ? "" : text->data();  // a null pointer would bind NULL
      Check(sqlite3_bind_text64(statement, index++, bytes, text->size(), SQLITE_STATIC, SQLITE_UTF8));
    } else {
      Check(sqlite3_bind_int64(statement, index++, std::get<int64_t>(parameter)));
    }
  }

  int result;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    if (each_row) each_row(Row(statement));
  }
  if (result != SQLITE_DONE) Check(result);
}

int Sqlite::Changes() const { return sqlite3_changes(connection_.get()); }

void Sqlite::Transact(const std::function<void()>& steps) {
  // Takes the write lock at once, so a busy database shows before a step has run. It stands
  // outside the try, since a failed BEGIN leaves nothing to roll back.
  Run("BEGIN IMMEDIATE");
  try {
    steps();
    Run("COMMIT");
  } catch (...) {
    // The result is ignored: SQLite may have rolled back already, and the first error is the one
    // to pass on.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Sqlite::Scrub() { Run("PRAGMA wal_checkpoint(TRUNCATE)"); }

void Sqlite::Check(int result) const {
  if (result == SQLITE_OK) return;
  // The low byte is the basic code: 266, a failed read, comes down to 10, SQLITE_IOERR.
  const int kind = result & 0xff;
  throw SqliteError(sqlite3_errmsg(connection_.get()), kind == SQLITE_CORRUPT || kind == SQLITE_NOTADB,
                    kind == SQLITE_FULL || kind == SQLITE_IOERR || kind == SQLITE_READONLY ||
                        kind == SQLITE_CANTOPEN || kind == SQLITE_BUSY);
}

sqlite3_stmt* Sqlite::Prepared(const char* sql) {
  // If the preparation throws, the entry stays empty and the next call tries again. Overlapping
  // runs of the same SQL would share one statement, so each_row must not run its own query again.
  auto& kept = statements_[sql];
  if (!kept) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v3(connection_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    kept.reset(statement);
  }
  return kept.get();
}

}  // namespace resonel::platform

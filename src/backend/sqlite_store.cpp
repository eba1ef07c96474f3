/*
 * Keeps accounts, token hashes, write receipts and the tree of values in one SQLite database, with
 * a row for each leaf of the tree. Changes go through one connection under a recursive mutex, each
 * in a transaction, and the listener hears the changed paths after it. Reads of a store in a file
 * borrow a connection of their own from a pool, so they need not wait for that mutex. Each account
 * also carries a byte count of its node, which has to move along with the leaves.
 */
#include "backend/sqlite_store.h"

#include "backend/tree.h"
#include "platform/backend/path.h"

namespace resonel::backend {
namespace {

using Row = platform::Sqlite::Row;

// The tables that hang on an account or a token are declared to go with it. The leaves refer to no
// account, so whoever deletes an account must remove its paths too. A table that exists already is
// left as it is, which is why changes to columns need Migrate.
constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS accounts (
    id TEXT PRIMARY KEY, issuer TEXT NOT NULL, subject TEXT NOT NULL, email TEXT NOT NULL, name TEXT NOT NULL,
    created INTEGER NOT NULL, signed_in INTEGER NOT NULL, stamp INTEGER NOT NULL DEFAULT 0,
    bytes INTEGER NOT NULL DEFAULT 0, UNIQUE (issuer, subject)) WITHOUT ROWID;
  CREATE TABLE IF NOT EXISTS tokens (
    hash TEXT PRIMARY KEY, account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    UNIQUE (account, hash)) WITHOUT ROWID;
  CREATE TABLE IF NOT EXISTS receipts (
    token TEXT REFERENCES tokens ON DELETE CASCADE, slot INTEGER, write_id TEXT NOT NULL,
    PRIMARY KEY (token, slot)) WITHOUT ROWID;
  CREATE TABLE IF NOT EXISTS leaves (path TEXT PRIMARY KEY, json TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS merged (
    id TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    into_account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE) WITHOUT ROWID;
  CREATE INDEX IF NOT EXISTS merged_into ON merged (into_account);
  CREATE TABLE IF NOT EXISTS pending_merges (
    token TEXT PRIMARY KEY REFERENCES tokens ON DELETE CASCADE,
    anonymous TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE) WITHOUT ROWID;
  CREATE TABLE IF NOT EXISTS retired_tokens (
    hash TEXT PRIMARY KEY, account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE) WITHOUT ROWID;
  CREATE INDEX IF NOT EXISTS retired_tokens_of ON retired_tokens (account);
)";

}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& file) : file_(file), database_(file, kSchema) {
  Migrate();
}

// Stores made before kept each value in the tree of the paths, where a search for a path reads every large
// value that it passes; now the paths have a tree of their own. Nor did they count the bytes of each node.
void SqliteStore::Migrate() {
  bool paths_hold_values = false, counted = false;
  database_.Run("SELECT 1 FROM sqlite_master WHERE name = 'leaves' AND sql LIKE '%WITHOUT ROWID%'", {},
                [&](const Row&) { paths_hold_values = true; });
  database_.Run("SELECT 1 FROM pragma_table_info('accounts') WHERE name = 'bytes'", {},
                [&](const Row&) { counted = true; });
  // A store just made by the schema has both traits of the new form and stops here.
  if (!paths_hold_values && counted) return;
  database_.Transact([&] {
    if (paths_hold_values) {
      database_.Run("CREATE TABLE moved_leaves (path TEXT PRIMARY KEY, json TEXT NOT NULL)");
      // The old table must be dropped before the new one can take over its name, so the rows are
      // copied first.
      database_.Run("INSERT INTO moved_leaves SELECT path, json FROM leaves ORDER BY path");
      database_.Run("DROP TABLE leaves");
      database_.Run("ALTER TABLE moved_leaves RENAME TO leaves");
    }
    if (!counted) {
      database_.Run("ALTER TABLE accounts ADD COLUMN bytes INTEGER NOT NULL DEFAULT 0");
      // The length of a text counts characters, that of a blob counts bytes: "é" is one character
      // but two bytes in UTF-8. The cast makes this sum agree with BytesAdded, which uses the size
      // of the strings.
      database_.Run(R"(
          UPDATE accounts SET bytes = (
            SELECT coalesce(sum(length(CAST(path AS BLOB)) + length(CAST(json AS BLOB))), 0) FROM leaves
            WHERE path >= 'users/' || id AND path < 'users/' || id || '0'
              AND (path = 'users/' || id OR path > 'users/' || id || '/')))");
    }
  });
}

// The account is found by issuer and subject. If there is one, it keeps its id and creation time,
// and new_id goes unused; email and name are replaced, and the time of the last sign-in never
// moves back. The token is therefore tied to the id that the statement returns, not to new_id.
platform::User SqliteStore::SignIn(const Identity& identity, const std::string& new_id,
                                   const std::string& token_hash, int64_t now_ms) {
  const std::lock_guard lock(mutex_);
  platform::User user;
  database_.Transact([&] {
    database_.Run(
        R"(
        INSERT INTO accounts (id, issuer, subject, email, name, created, signed_in)
        VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?6)
        ON CONFLICT (issuer, subject) DO UPDATE SET email = ?4, name = ?5, signed_in = max(signed_in, ?6)
        RETURNING id, created, signed_in)",
        {new_id, identity.issuer, identity.subject, identity.email, identity.name, now_ms},
        [&](const Row& row) { user = identity.AsUser(row.Text(0), row.Integer(1), row.Integer(2)); });
    database_.Run("INSERT INTO tokens VALUES (?, ?)", {token_hash, user.id});
  });
  return user;
}

// Also completes a merge that MergeInto noted for this token: the first use of the token moves the
// note to the merged table. An account that was merged before keeps its first target. Write calls
// this with the mutex already held, which the recursive mutex allows.
std::optional<std::string> SqliteStore::UserOf(const std::string& token_hash) {
  const std::lock_guard lock(mutex_);
  std::optional<std::string> user_id;
  bool merges = false;
  database_.Run(
      "SELECT account, EXISTS (SELECT 1 FROM pending_merges WHERE token = ?1) FROM tokens WHERE hash = ?1",
      {token_hash}, [&](const Row& row) {
        user_id = row.Text(0);
        merges = row.Integer(1) != 0;
      });
  if (!merges) return user_id;
  database_.Transact([&] {
    database_.Run(
        "INSERT INTO merged SELECT anonymous, ?2 FROM pending_merges WHERE token = ?1 ON CONFLICT DO NOTHING",
        {token_hash, *user_id});
    database_.Run("DELETE FROM pending_merges WHERE token = ?", {token_hash});
  });
  return user_id;
}

void SqliteStore::DeleteAccount(const std::string& user_id) {
  const std::lock_guard lock(mutex_);
  const TreeChange removal{.replaced = {platform::UserPath(user_id)}};
  database_.Transact([&] {
    database_.Run("DELETE FROM tokens WHERE account = ?", {user_id});
    // An account with retired tokens keeps an emptied row, since deleting it would take those
    // tokens along. Its own id becomes the subject, which keeps the pair unique and frees the old
    // identity for a new account. This must run before the DELETE below, which spares rows by
    // their new issuer.
    database_.Run(R"(
        UPDATE accounts SET issuer = ?2, subject = id, email = '', name = '', bytes = 0
        WHERE id = ?1 AND EXISTS (SELECT 1 FROM retired_tokens WHERE account = ?1))",
                  {user_id, Identity::kGone});
    database_.Run("DELETE FROM accounts WHERE id = ? AND issuer <> ?", {user_id, Identity::kGone});
    Apply(removal, /*stamp=*/0);
  });
  // Deleted text is overwritten in the file as it goes, but the journal holds it until it is emptied.
  database_.Scrub();
  Announce(removal.replaced);
}

// Only notes the merge, which takes effect when UserOf next sees the second token. Nothing is
// noted if the first account is not anonymous, if both tokens belong to one account, or if either
// token is unknown: for an unknown second one the comparison yields NULL, which selects no row.
void SqliteStore::MergeInto(const std::string& anonymous_token_hash, const std::string& token_hash) {
  const std::lock_guard lock(mutex_);
  database_.Run(R"(
      INSERT INTO pending_merges SELECT ?2, accounts.id FROM tokens JOIN accounts ON accounts.id = tokens.account
      WHERE tokens.hash = ?1 AND accounts.issuer = ?3
        AND accounts.id <> (SELECT account FROM tokens WHERE hash = ?2) ON CONFLICT DO NOTHING)",
                {anonymous_token_hash, token_hash, Identity::kAnonymous});
}

// Empties the account and those merged into it, but keeps the account's own row. The order
// matters: the paths and the tokens are looked up through the merged table, whose rows go when the
// merged accounts are deleted. All the retired tokens are filed under the account that stays.
void SqliteStore::DeleteData(const std::string& user_id) {
  const std::lock_guard lock(mutex_);
  TreeChange removal{.replaced = {platform::UserPath(user_id)}};
  database_.Transact([&] {
    database_.Run("SELECT id FROM merged WHERE into_account = ?", {user_id},
                  [&](const Row& row) { removal.replaced.push_back(platform::UserPath(row.Text(0))); });
    database_.Run(R"(
        INSERT OR IGNORE INTO retired_tokens SELECT hash, ?1 FROM tokens
        WHERE account = ?1 OR account IN (SELECT id FROM merged WHERE into_account = ?1))",
                  {user_id});
    database_.Run("DELETE FROM accounts WHERE id IN (SELECT id FROM merged WHERE into_account = ?)",
                  {user_id});
    database_.Run("DELETE FROM tokens WHERE account = ?", {user_id});
    database_.Run("UPDATE accounts SET email = '', name = '', bytes = 0 WHERE id = ?", {user_id});
    Apply(removal, /*stamp=*/0);
  });
  database_.Scrub();
  Announce(removal.replaced);
}

bool SqliteStore::Retired(const std::string& token_hash) {
  const std::lock_guard lock(mutex_);
  bool found = false;
  database_.Run("SELECT 1 FROM retired_tokens WHERE hash = ?", {token_hash},
                [&](const Row&) { found = true; });
  return found;
}

// '0' follows '/', so the paths below P are those between "P/" and "P0".
std::vector<Leaf> SqliteStore::Read(const std::string& path, size_t most_bytes) {
  std::unique_ptr<platform::Sqlite> reader = TakeReader();
  std::unique_lock lock(mutex_, std::defer_lock);
  // Without a reader of its own, the read uses the writer's connection and has to hold its mutex.
  if (!reader) lock.lock();
  std::vector<Leaf> leaves;
  size_t bytes = 0;
  (reader ? *reader : database_)
      .Run(R"(
      SELECT path, json FROM leaves
      WHERE path >= ?1 AND path < ?1 || '0' AND (path = ?1 OR path > ?1 || '/') ORDER BY path)",
           {path}, [&](const Row& row) {
             // Checked before a leaf is added, so the result may pass the bound by its last leaf:
             // with a bound of 100 and three leaves of 60 bytes, two are kept, 120 bytes in all.
             if (bytes > most_bytes) return;
             const Leaf& leaf = leaves.emplace_back(Leaf{row.Text(0), row.Text(1)});
             bytes += leaf.path.size() + leaf.json.size();
           });
  // Only a reader whose query succeeded returns to the pool; if Run throws, it is closed instead.
  if (reader) {
    const std::lock_guard idle(readers_mutex_);
    idle_readers_.push_back(std::move(reader));
  }
  return leaves;
}

std::unique_ptr<platform::Sqlite> SqliteStore::TakeReader() {
  // A second connection to a store in memory would not see the first one's data.
  if (file_.empty()) return nullptr;
  {
    const std::lock_guard idle(readers_mutex_);
    if (!idle_readers_.empty()) {
      std::unique_ptr<platform::Sqlite> reader = std::move(idle_readers_.back());
      idle_readers_.pop_back();
      return reader;
    }
  }
  try {
    return std::make_unique<platform::Sqlite>(file_, "");
  } catch (const platform::SqliteError&) {
    return nullptr;  // then the writer reads too
  }
}

// Gives false only for a token without an account. A repeated write gives true and is announced
// again, but changes nothing.
bool SqliteStore::Write(const Receipt& receipt, const TreeChange& change, int64_t now_ms,
                        size_t largest_node) {
  const std::lock_guard lock(mutex_);
  const std::optional<std::string> user_id = UserOf(receipt.token_hash);
  if (!user_id) return false;

  database_.Transact([&] {
    // Each slot of a token remembers its last write. If the same write_id comes again, the
    // condition leaves the row alone, no row counts as changed, and the step ends before the tree
    // is touched.
    database_.Run(R"(
        INSERT INTO receipts VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET write_id = ?3 WHERE write_id <> ?3)",
                  {receipt.token_hash, receipt.slot, receipt.write_id});
    if (database_.Changes() == 0) return;

    int64_t stamp = 0;
    // Stamps rise with every write of an account, even when the clock stands still or goes back:
    // after 1000, a write at 990 gets 1001.
    database_.Run("UPDATE accounts SET stamp = max(stamp + 1, ?) WHERE id = ? RETURNING stamp",
                  {now_ms, *user_id}, [&](const Row& row) { stamp = row.Integer(0); });
    // Has to be measured before Apply deletes the old leaves.
    const int64_t removed = BytesOf(change), added = BytesAdded(change, stamp);
    int64_t bytes = 0;
    // With a bound of 1000, a node of 950 bytes that grows by 100 is refused, while one of 1200
    // that loses 300 and gains 200 passes with 1100.
    database_.Run("UPDATE accounts SET bytes = bytes - ? + ? WHERE id = ? RETURNING bytes",
                  {removed, added, *user_id}, [&](const Row& row) { bytes = row.Integer(0); });
    // A node above its bound may still shrink.
    if (added > removed && bytes > static_cast<int64_t>(largest_node)) throw NodeTooLarge(largest_node);
    Apply(change, stamp);
  });
  // After the transaction, so that a listener that reads through another connection finds the new
  // values.
  Announce(change.replaced);
  return true;
}

// Holds only until another write takes the same slot, as a slot keeps one write_id.
bool SqliteStore::HasReceipt(const Receipt& receipt) {
  const std::lock_guard lock(mutex_);
  bool found = false;
  database_.Run("SELECT 1 FROM receipts WHERE token = ? AND slot = ? AND write_id = ?",
                {receipt.token_hash, receipt.slot, receipt.write_id}, [&](const Row&) { found = true; });
  return found;
}

// Takes the time as the stamp unaltered, and leaves the receipts and byte counts alone.
void SqliteStore::Publish(const TreeChange& change, int64_t now_ms) {
  const std::lock_guard lock(mutex_);
  database_.Transact([&] { Apply(change, now_ms); });
  Announce(change.replaced);
}

void SqliteStore::Watch(ChangeListener listener) {
  const std::lock_guard lock(mutex_);
  listener_ = std::move(listener);
}

// Deletions come first, because the plain INSERT fails on a path that still has a row. A replaced
// path loses everything below it, a branch only the value at the path itself. A leaf with empty
// json receives the stamp as its value.
void SqliteStore::Apply(const TreeChange& change, int64_t stamp) {
  for (const std::string& path : change.replaced) {
    // The upper bound alone would let in siblings such as "P-x", since '-' sorts before '/'; the
    // last condition drops them, while the first two keep the search to a short range.
    database_.Run(
        "DELETE FROM leaves WHERE path >= ?1 AND path < ?1 || '0' AND (path = ?1 OR path > ?1 || '/')",
        {path});
  }
  for (const std::string& path : change.branches) database_.Run("DELETE FROM leaves WHERE path = ?", {path});
  const std::string time = std::to_string(stamp);
  for (const auto& [path, json] : change.leaves) {
    database_.Run("INSERT INTO leaves VALUES (?, ?)", {path, json.empty() ? time : json});
  }
}

// The replaced paths must not overlap: given both P and "P/a", the leaves below "P/a" would be
// counted twice.
int64_t SqliteStore::BytesOf(const TreeChange& change) {
  int64_t bytes = 0;
  const auto add = [&](const Row& row) { bytes += row.Integer(0); };
  for (const std::string& path : change.replaced) {
    database_.Run(R"(
        SELECT coalesce(sum(length(CAST(path AS BLOB)) + length(CAST(json AS BLOB))), 0) FROM leaves
        WHERE path >= ?1 AND path < ?1 || '0' AND (path = ?1 OR path > ?1 || '/'))",
                  {path}, add);
  }
  for (const std::string& path : change.branches) {
    database_.Run("SELECT length(CAST(path AS BLOB)) + length(CAST(json AS BLOB)) FROM leaves WHERE path = ?",
                  {path}, add);
  }
  return bytes;
}

// Must follow Apply in what an empty json becomes: path "a/b" with a stamp of 13 digits counts 3 +
// 13 = 16 bytes.
int64_t SqliteStore::BytesAdded(const TreeChange& change, int64_t stamp) {
  const size_t time = std::to_string(stamp).size();
  int64_t bytes = 0;
  for (const auto& [path, json] : change.leaves) bytes += path.size() + (json.empty() ? time : json.size());
  return bytes;
}

// Called with the mutex held, so a slow listener holds up the writers.
void SqliteStore::Announce(const std::vector<std::string>& paths) const {
  if (listener_) listener_(paths);
}

}  // namespace resonel::backend

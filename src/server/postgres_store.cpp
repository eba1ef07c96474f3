/*
 * Keeps accounts, sign-in tokens and a tree of JSON leaves in PostgreSQL, for several backend
 * instances at once. Most of the work is done by functions and procedures that the constructor
 * installs, so a change and its bookkeeping take one round trip. Calls go through Run, which
 * borrows a connection from idle_ under mutex_ and opens another when there is none. Writes
 * announce the changed paths on a notification channel; after Watch, the thread in Relay listens
 * there on a connection of its own and passes them to the listener.
 */
#include "server/postgres_store.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/eventfd.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/backend/path.h"
#include "platform/system/descriptor.h"

namespace resonel::backend {
namespace {

constexpr size_t kLongestNotice = 4000;  // PostgreSQL takes less than 8000 bytes
// The pause before the relay connects again after a failure.
constexpr int kRelayRetryMs = 200;

// Paths compare as bytes. '0' follows '/', so the paths below P are those between "P/" and "P0".
constexpr const char* kSchema = R"(
  SELECT pg_advisory_xact_lock(hashtext('resonel'));

  CREATE TABLE IF NOT EXISTS accounts (
    id text PRIMARY KEY, issuer text NOT NULL, subject text NOT NULL, email text NOT NULL, name text NOT NULL,
    created bigint NOT NULL, signed_in bigint NOT NULL, stamp bigint NOT NULL DEFAULT 0,
    bytes bigint NOT NULL DEFAULT 0, UNIQUE (issuer, subject));
  CREATE TABLE IF NOT EXISTS tokens (
    hash text PRIMARY KEY, account text NOT NULL REFERENCES accounts ON DELETE CASCADE,
    UNIQUE (account, hash));
  CREATE TABLE IF NOT EXISTS receipts (
    token text REFERENCES tokens ON DELETE CASCADE, slot integer, write_id text NOT NULL,
    PRIMARY KEY (token, slot));
  CREATE TABLE IF NOT EXISTS leaves (path text COLLATE "C" PRIMARY KEY, json text NOT NULL);
  CREATE TABLE IF NOT EXISTS merged (
    id text PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    into_account text NOT NULL REFERENCES accounts ON DELETE CASCADE);
  CREATE INDEX IF NOT EXISTS merged_into ON merged (into_account);
  CREATE TABLE IF NOT EXISTS pending_merges (
    token text PRIMARY KEY REFERENCES tokens ON DELETE CASCADE,
    anonymous text NOT NULL REFERENCES accounts ON DELETE CASCADE);
  CREATE TABLE IF NOT EXISTS retired_tokens (
    hash text PRIMARY KEY, account text NOT NULL REFERENCES accounts ON DELETE CASCADE);
  CREATE INDEX IF NOT EXISTS retired_tokens_of ON retired_tokens (account);

  -- Databases made before did not count the bytes of each node.
  ALTER TABLE accounts ADD COLUMN IF NOT EXISTS bytes bigint;
  UPDATE accounts SET bytes = (
    SELECT coalesce(sum(octet_length(path) + octet_length(json)), 0) FROM leaves
    WHERE path >= 'users/' || id AND path < 'users/' || id || '0'
      AND (path = 'users/' || id OR path > 'users/' || id || '/'))
  WHERE bytes IS NULL;
  ALTER TABLE accounts ALTER COLUMN bytes SET DEFAULT 0, ALTER COLUMN bytes SET NOT NULL;
  DROP PROCEDURE IF EXISTS write_as_user(text[], text[], text[], text[], text, bigint, text, integer, text, boolean);

  CREATE OR REPLACE FUNCTION apply_change(
      replaced text[], branches text[], paths text[], jsons text[], server_time bigint)
  RETURNS void LANGUAGE plpgsql AS $$
  DECLARE top text;
  BEGIN
    FOREACH top IN ARRAY replaced LOOP
      DELETE FROM leaves WHERE path >= top AND path < top || '0' AND (path = top OR path > top || '/');
    END LOOP;
    DELETE FROM leaves WHERE path = ANY (branches);
    INSERT INTO leaves SELECT p, coalesce(nullif(j, ''), server_time::text) FROM unnest(paths, jsons) AS t (p, j);
  END $$;

  -- The lock on the account's row puts that user's writes in one order, whichever instance makes them.
  -- The notice follows the commit: transactions that notify commit one by one, each with a flush of its own.
  -- A write that would make a node grow past largest_node bytes changes nothing, and says so in node_full.
  CREATE OR REPLACE PROCEDURE write_as_user(
      replaced text[], branches text[], paths text[], jsons text[], notice text, now_ms bigint,
      token_hash text, receipt_slot integer, receipt_id text, largest_node bigint,
      INOUT token_known boolean DEFAULT NULL, INOUT node_full boolean DEFAULT NULL)
  LANGUAGE plpgsql AS $$
  DECLARE server_time bigint; account_id text; top text; removed bigint := 0; added bigint; bytes_now bigint;
  BEGIN
    UPDATE accounts SET stamp = greatest(stamp + 1, now_ms)
      WHERE id = (SELECT account FROM tokens WHERE hash = token_hash) RETURNING stamp, id INTO server_time, account_id;
    -- Asked again with the lock held, since a deletion of the account's data may have retired the token.
    token_known := FOUND AND EXISTS (SELECT FROM tokens WHERE hash = token_hash);
    node_full := false;
    IF NOT token_known THEN RETURN; END IF;
    INSERT INTO receipts VALUES (token_hash, receipt_slot, receipt_id)
      ON CONFLICT (token, slot) DO UPDATE SET write_id = receipt_id WHERE receipts.write_id <> receipt_id;
    IF FOUND THEN
      FOREACH top IN ARRAY replaced LOOP
        removed := removed + (SELECT coalesce(sum(octet_length(path) + octet_length(json)), 0) FROM leaves
          WHERE path >= top AND path < top || '0' AND (path = top OR path > top || '/'));
      END LOOP;
      removed := removed + (SELECT coalesce(sum(octet_length(path) + octet_length(json)), 0) FROM leaves
        WHERE path = ANY (branches));
      added := (SELECT coalesce(sum(octet_length(p) + octet_length(coalesce(nullif(j, ''), server_time::text))), 0)
        FROM unnest(paths, jsons) AS t (p, j));
      UPDATE accounts SET bytes = bytes - removed + added WHERE id = account_id RETURNING bytes INTO bytes_now;
      -- A node above its bound may still shrink.
      node_full := added > removed AND bytes_now > largest_node;
      IF node_full THEN ROLLBACK; RETURN; END IF;
      PERFORM apply_change(replaced, branches, paths, jsons, server_time);
    END IF;
    COMMIT;
    PERFORM pg_notify('resonel_changes', notice);
  END $$;

  CREATE OR REPLACE FUNCTION publish(
      replaced text[], branches text[], paths text[], jsons text[], notice text, now_ms bigint)
  RETURNS void LANGUAGE plpgsql AS $$
  BEGIN
    PERFORM pg_advisory_xact_lock(hashtext('resonel'));
    PERFORM apply_change(replaced, branches, paths, jsons, now_ms);
    PERFORM pg_notify('resonel_changes', notice);
  END $$;

  CREATE OR REPLACE FUNCTION delete_data(user_id text, users text) RETURNS void LANGUAGE plpgsql AS $$
  DECLARE nodes text[];
  BEGIN
    PERFORM FROM accounts WHERE id = user_id FOR UPDATE;
    nodes := ARRAY[users || '/' || user_id]
             || ARRAY(SELECT users || '/' || id FROM merged WHERE into_account = user_id);
    INSERT INTO retired_tokens SELECT hash, user_id FROM tokens
      WHERE account = user_id OR account IN (SELECT id FROM merged WHERE into_account = user_id)
      ON CONFLICT DO NOTHING;
    DELETE FROM accounts WHERE id IN (SELECT id FROM merged WHERE into_account = user_id);
    DELETE FROM tokens WHERE account = user_id;
    UPDATE accounts SET email = '', name = '', bytes = 0 WHERE id = user_id;
    PERFORM apply_change(nodes, '{}', '{}', '{}', 0);
    PERFORM pg_notify('resonel_changes', array_to_string(nodes, E'\n'));
  END $$;

  -- An account whose data was deleted before stays without an identity, for its retired sign-ins.
  CREATE OR REPLACE FUNCTION delete_account(user_id text, node text) RETURNS void LANGUAGE plpgsql AS $$
  BEGIN
    DELETE FROM tokens WHERE account = user_id;
    UPDATE accounts SET issuer = 'gone', subject = id, email = '', name = '', bytes = 0
      WHERE id = user_id AND EXISTS (SELECT FROM retired_tokens WHERE account = user_id);
    DELETE FROM accounts WHERE id = user_id AND issuer <> 'gone';
    PERFORM apply_change(ARRAY[node], '{}', '{}', '{}', 0);
    PERFORM pg_notify('resonel_changes', node);
  END $$;
)";

// The changed paths, one to a line; when they are too many, the node that holds them all.
std::string NoticeOf(const std::vector<std::string>& paths) {
  // The limit is on the joined text: 100 paths of 50 bytes with 99 line breaks make 5099 bytes, so
  // their common node is sent instead. Listeners then hear of more than has changed, but miss
  // nothing.
  std::string notice = fmt::to_string(fmt::join(paths, "\n"));
  if (notice.size() <= kLongestNotice) return notice;
  // A view into the first path that only ever moves up: for a/b/c, a/b/d and a/e it goes from
  // a/b/c to a/b and then to a.
  std::string_view common = paths.front();
  for (const std::string& path : paths) {
    while (!platform::IsWithin(path, common)) common = platform::ParentOf(common);
  }
  return std::string(common);
}

// The order is that of the first six parameters of both write_as_user and publish. Paths and jsons
// are matched by position, so they must stay equally long. A leaf with an empty json is stored as
// the server's time.
std::vector<std::string> ParametersOf(const TreeChange& change, int64_t now_ms) {
  std::vector<std::string> paths, jsons;
  for (const Leaf& leaf : change.leaves) {
    paths.push_back(leaf.path);
    jsons.push_back(leaf.json);
  }
  return {ArrayParameter(change.replaced), ArrayParameter(change.branches), ArrayParameter(paths),
          ArrayParameter(jsons),           NoticeOf(change.replaced),       std::to_string(now_ms)};
}

}  // namespace

// Throws when the database cannot be reached. The script can be repeated on a database that
// already has the tables, and its advisory lock makes instances that start together go one after
// the other. The connection then stays in idle_ for the first call of Run.
PostgresStore::PostgresStore(std::string address) : address_(std::move(address)) {
  idle_.emplace_back(address_).RunScript(kSchema);
}

// The new id is used only when the issuer and subject are not known yet. Otherwise the account
// keeps its id, which is why the id is read back from the answer.
platform::User PostgresStore::SignIn(const Identity& identity, const std::string& new_id,
                                     const std::string& token_hash, int64_t now_ms) {
  // Account and token are written by one statement, so neither exists without the other. Updating
  // on conflict also makes RETURNING give the existing row. The sign-in time never goes back: with
  // 2000 stored, a call at 1500 leaves 2000.
  const auto account = Run(R"(
      WITH account AS (
        INSERT INTO accounts (id, issuer, subject, email, name, created, signed_in)
        VALUES ($1, $2, $3, $4, $5, $6, $6)
        ON CONFLICT (issuer, subject)
          DO UPDATE SET email = $4, name = $5, signed_in = greatest(accounts.signed_in, $6)
        RETURNING id, created, signed_in),
      token AS (INSERT INTO tokens SELECT $7, id FROM account)
      SELECT * FROM account)",
                           {new_id, identity.issuer, identity.subject, identity.email, identity.name,
                            std::to_string(now_ms), token_hash})
                           .at(0);
  return identity.AsUser(account[0], std::stoll(account[1]), std::stoll(account[2]));
}

// More than a lookup: the first time a token is asked for, the merge that MergeInto left for it is
// carried out. Deleting the pending row yields it to one caller only, and an anonymous account
// that is already merged stays where it is.
std::optional<std::string> PostgresStore::UserOf(const std::string& token_hash) {
  const auto rows = Run(R"(
      WITH taken AS (DELETE FROM pending_merges WHERE token = $1 RETURNING anonymous),
        merge AS (INSERT INTO merged SELECT taken.anonymous, tokens.account FROM taken JOIN tokens ON tokens.hash = $1
                  ON CONFLICT DO NOTHING)
      SELECT account FROM tokens WHERE hash = $1)",
                        {token_hash});
  return rows.empty() ? std::nullopt : std::optional(rows[0][0]);
}

// Removes the tokens, the account and the leaves below its node. If it has retired tokens, the row
// is stripped and kept under the issuer 'gone', because deleting it would cascade to them and
// Retired would no longer know them.
void PostgresStore::DeleteAccount(const std::string& user_id) {
  Run("SELECT delete_account($1, $2)", {user_id, platform::UserPath(user_id)});
}

// Only notes the merge under the new token; UserOf completes it. Nothing is noted when the first
// token is unknown or not of an anonymous account, when the second is unknown, or when both belong
// to the same account. A token keeps the first merge noted for it.
void PostgresStore::MergeInto(const std::string& anonymous_token_hash, const std::string& token_hash) {
  Run(R"(
      INSERT INTO pending_merges SELECT $2, accounts.id FROM tokens JOIN accounts ON accounts.id = tokens.account
      WHERE tokens.hash = $1 AND accounts.issuer = $3
        AND accounts.id <> (SELECT account FROM tokens WHERE hash = $2) ON CONFLICT DO NOTHING)",
      {anonymous_token_hash, token_hash, Identity::kAnonymous});
}

// Clears the user's node and those of the accounts merged into it, but keeps the user's own
// account row, without email and name. The tokens are copied to retired_tokens first, since
// deleting the merged accounts takes theirs along. The parent path is passed because the function
// builds one node path for each account.
void PostgresStore::DeleteData(const std::string& user_id) {
  Run("SELECT delete_data($1, $2)", {user_id, std::string(platform::ParentOf(platform::UserPath(user_id)))});
}

// Tells a sign-in that ended because its data was deleted from a token that was never known.
bool PostgresStore::Retired(const std::string& token_hash) {
  return !Run("SELECT 1 FROM retired_tokens WHERE hash = $1", {token_hash}).empty();
}

// A leaf is included when those before it add up to no more than the limit, so the result may go
// over by its last leaf. With a limit of 10 and leaves of 6 bytes, two come back, 12 bytes in all:
// a total above the limit shows the caller that it was reached. Paths count towards the size as
// well.
std::vector<Leaf> PostgresStore::Read(const std::string& path, size_t most_bytes) {
  // The range lets the primary key find the rows, and the last condition drops neighbours that
  // sort in between: for users/a it excludes users/a-b, as '-' sorts before '/'.
  auto rows = Run(R"(
      SELECT path, json FROM (
        SELECT path, json, sum(octet_length(path) + octet_length(json))
          OVER (ORDER BY path ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING) AS bytes_before
        FROM leaves WHERE path >= $1 AND path < $1 || '0' AND (path = $1 OR path > $1 || '/')) AS node
      WHERE coalesce(bytes_before, 0) <= $2 ORDER BY path)",
                  {path, std::to_string(most_bytes)});
  std::vector<Leaf> leaves;
  for (auto& row : rows) leaves.push_back({std::move(row[0]), std::move(row[1])});
  return leaves;
}

// False means that the token is not known. True means that the write is in place, whether made now
// or before: each slot of a token remembers its last write id, and repeating that id changes no
// leaves but sends the notice again. The time given to a write always grows within an account:
// with a stamp of 1000 and a clock at 990 it is 1001.
bool PostgresStore::Write(const Receipt& receipt, const TreeChange& change, int64_t now_ms,
                          size_t largest_node) {
  std::vector<std::string> parameters = ParametersOf(change, now_ms);
  // These follow the six from ParametersOf as $7 to $10, so the order must match the procedure's.
  parameters.insert(parameters.end(), {receipt.token_hash, std::to_string(receipt.slot), receipt.write_id,
                                       std::to_string(largest_node)});
  // The procedure commits by itself, so this must not be run inside a transaction block. Its two
  // INOUT parameters come back as a single row, token_known before node_full.
  const auto rows = Run("CALL write_as_user($1, $2, $3, $4, $5, $6, $7, $8, $9, $10)", parameters);
  // The rollback took the receipt back too, so the same write can be tried again later. With a
  // bound of 100, a node of 90 bytes that loses 10 and gains 30 would reach 110 and is refused;
  // one of 150 that loses 30 and gains 10 passes, as it shrinks.
  if (rows.at(0).at(1) == "t") throw NodeTooLarge(largest_node);
  return rows.at(0).at(0) == "t";
}

// Finds a write only while it is the last one in its slot; a later write there replaces the id.
bool PostgresStore::HasReceipt(const Receipt& receipt) {
  return !Run("SELECT 1 FROM receipts WHERE token = $1 AND slot = $2 AND write_id = $3",
              {receipt.token_hash, std::to_string(receipt.slot), receipt.write_id})
              .empty();
}

// For changes that belong to no sign-in: there is no token, receipt or size bound. The advisory
// lock puts publications of all instances in one order, and the notice goes out with the commit.
void PostgresStore::Publish(const TreeChange& change, int64_t now_ms) {
  Run("SELECT publish($1, $2, $3, $4, $5, $6)", ParametersOf(change, now_ms));
}

void PostgresStore::Watch(ChangeListener listener) {
  // Assigning an empty thread stops the old one and waits for it, so the old listener is not
  // called after this line. For the same reason a listener must not call Watch itself. An empty
  // listener just ends the watching.
  relay_ = {};
  if (listener) relay_ = std::jthread([this, listener](std::stop_token stop) { Relay(stop, listener); });
}

PostgresConnection::Rows PostgresStore::Run(const char* sql, const std::vector<std::string>& parameters) {
  std::optional<PostgresConnection> connection;
  // The lock covers only the taking, not the statement, so calls run side by side on connections
  // of their own.
  if (const std::lock_guard lock(mutex_); !idle_.empty()) {
    connection = std::move(idle_.back());
    idle_.pop_back();
  }

  PostgresConnection::Rows rows;
  try {
    if (connection) rows = connection->Run(sql, parameters);
  } catch (const PostgresError&) {
    // It may have been lost long ago, while it lay idle. No statement does harm when it runs twice.
    if (!connection->Lost()) throw;
    connection.reset();
  }
  // Reached when none was idle or the idle one was lost. The new connection prepares its
  // statements afresh, and if it fails too, the error goes to the caller: there is no third try.
  if (!connection) rows = connection.emplace(address_).Run(sql, parameters);

  const std::lock_guard lock(mutex_);
  // Only a connection whose statement succeeded comes back, so idle_ grows to about as many as
  // were in use at once.
  idle_.push_back(std::move(*connection));
  return rows;
}

void PostgresStore::Relay(std::stop_token stop, const ChangeListener& listener) const {
  // Starts at zero and so cannot be read until a stop is requested. It is never read afterwards,
  // so it stays readable and ends every later wait at once.
  const platform::Descriptor interrupt(eventfd(0, EFD_CLOEXEC));
  // Declared after the descriptor so that it is destroyed first and cannot write to a closed one.
  // It runs at once if the stop came earlier.
  const std::stop_callback on_stop(stop, [&] { eventfd_write(interrupt.get(), 1); });

  for (bool complained = false; !stop.stop_requested();) {
    try {
      PostgresConnection connection(address_);
      connection.RunScript("LISTEN resonel_changes");
      complained = false;
      // Comes after LISTEN on purpose: a change made in between is either visible by now or
      // arrives as a notice.
      listener({""});  // anything may have changed while nobody listened
      while (!stop.stop_requested()) {
        // An interrupt gives an empty list, so the loop body is skipped and the stop is seen by
        // the outer check.
        for (const std::string& notice : connection.AwaitNotifications(interrupt.get())) {
          const std::vector<std::string_view> paths = Split(notice, '\n');
          listener({paths.begin(), paths.end()});
        }
      }
    } catch (const PostgresError& error) {
      // Logs once per outage: the flag is cleared only when listening works again, so failed
      // retries in between stay silent.
      if (!std::exchange(complained, true))
        Log::Warning("Backend: not hearing of changes [{}]", error.what());
      pollfd pause{interrupt.get(), POLLIN};
      // Waits on the interrupt instead of sleeping, so a stop need not sit out the pause.
      poll(&pause, 1, kRelayRetryMs);
    }
  }
}

}  // namespace resonel::backend

/*
 * Wraps one libpq connection so that failures become PostgresError and results become plain
 * strings. The constructor connects, quietens the library and applies the session settings; after
 * that Run executes prepared statements, RunScript executes plain scripts, and AwaitNotifications
 * blocks until a notice or an interrupt arrives. Statement results go through Checked, which frees
 * them on failure too. Prepared statements belong to the session, so prepared_ lives and dies with
 * the connection.
 */
#include "server/postgres_connection.h"

#include <fmt/format.h>
#include <libpq-fe.h>
#include <poll.h>

#include "engine/base/strings.h"

namespace resonel::backend {
namespace {

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// The plans are made while the tables are still small, when a scan of everything looks cheap.
constexpr const char* kSessionSettings = R"(
  SET client_min_messages = error;
  SET statement_timeout = '10s';
  SET default_transaction_isolation = 'read committed';
  SET enable_seqscan = off;
  SET enable_bitmapscan = off;
  SET plan_cache_mode = force_generic_plan;
  SELECT set_config('synchronous_commit', 'on', false) WHERE current_setting('synchronous_commit') = 'off';
)";

[[noreturn]] void Fail(const PGconn* connection) {
  throw PostgresError(std::string(Trim(PQerrorMessage(connection))));
}

// Takes ownership before looking at the status, so a failed result is freed when Fail throws. A
// null result counts as a fatal error and ends up there as well.
Result Checked(PGresult* raw, const PGconn* connection) {
  Result result(raw, PQclear);
  const ExecStatusType status = PQresultStatus(raw);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail(connection);
  return result;
}

PGconn* Connect(const std::string& address) {
  // The library's own complaint would quote the address.
  PQconninfoOption* parsed = PQconninfoParse(address.c_str(), nullptr);
  if (!parsed) throw PostgresError("The PostgreSQL address is malformed.");
  PQconninfoFree(parsed);

  // The address overrides what stands before it. A database that has vanished is noticed within 30 s.
  const char* keys[] = {"connect_timeout",  "keepalives_idle", "keepalives_interval", "tcp_user_timeout",
                        "application_name", "dbname",          "client_encoding",     nullptr};
  // Standing after the address, UTF8 cannot be overridden by it. The keepalives begin after 10 s
  // of silence and repeat every 5 s; the last timeout is in milliseconds.
  const char* values[] = {"5", "10", "5", "30000", "resonel-backend", address.c_str(), "UTF8", nullptr};
  // Expanding dbname is what lets it carry a whole connection string. A failed attempt still gives
  // an object that holds the error, which the constructor checks.
  return PQconnectdbParams(keys, values, /*expand_dbname=*/1);
}

}  // namespace

PostgresConnection::PostgresConnection(const std::string& address) : connection_(Connect(address), PQfinish) {
  if (Lost()) Fail(connection_.get());
  PQsetErrorVerbosity(connection_.get(), PQERRORS_TERSE);  // the details would quote users' data
  PQsetNoticeProcessor(
      connection_.get(), [](void*, const char*) {}, nullptr);
  RunScript(kSessionSettings);
}

void PostgresConnection::RunScript(const char* sql) {
  // Sent as one simple query, the statements share a transaction unless the script itself says
  // otherwise, and the first error stops the rest.
  Checked(PQexec(connection_.get(), sql), connection_.get());
}

PostgresConnection::Rows PostgresConnection::Run(const char* sql,
                                                 const std::vector<std::string>& parameters) {
  PGconn* connection = connection_.get();
  // The address makes a name that is unique within the session, which is why two different texts
  // must never share one address.
  const std::string name = fmt::format("{}", fmt::ptr(sql));
  if (!prepared_.contains(sql)) {
    Checked(PQprepare(connection, name.c_str(), sql, 0, nullptr), connection);
    // Noted only after success, so a statement that failed to prepare is prepared again next time.
    prepared_.insert(sql);
  }

  std::vector<const char*> values;
  // These point into the parameters and are not copies. An empty string arrives as an empty text,
  // and NULL cannot be passed.
  for (const std::string& parameter : parameters) values.push_back(parameter.c_str());
  const Result result = Checked(PQexecPrepared(connection, name.c_str(), static_cast<int>(values.size()),
                                               values.data(), nullptr, nullptr, 0),
                                connection);

  Rows rows(PQntuples(result.get()));
  for (int row = 0; auto& fields : rows) {
    for (int column = 0; column < PQnfields(result.get()); ++column) {
      // NULL reads as an empty string here. Values come in text form, so a boolean is "t" or "f".
      fields.emplace_back(PQgetvalue(result.get(), row, column));
    }
    ++row;
  }
  return rows;
}

// Tells what the library last noticed and does not ask the server: a connection that broke while
// idle looks fine until it is used.
bool PostgresConnection::Lost() const { return PQstatus(connection_.get()) != CONNECTION_OK; }

std::vector<std::string> PostgresConnection::AwaitNotifications(int interrupt) {
  std::vector<std::string> payloads;
  for (;;) {
    // Drained before waiting, since notices may already have been read in along with an earlier
    // answer, and the socket would not signal them again.
    while (PGnotify* notification = PQnotifies(connection_.get())) {
      payloads.emplace_back(notification->extra);
      PQfreemem(notification);
    }
    if (!payloads.empty()) return payloads;

    pollfd watched[] = {{interrupt, POLLIN}, {PQsocket(connection_.get()), POLLIN}};
    poll(watched, std::size(watched), /*timeout=*/-1);
    // The interrupt wins even when notices are ready on the socket.
    if (watched[0].revents != 0) return {};
    if (!PQconsumeInput(connection_.get())) Fail(connection_.get());
  }
}

// Quoting each text keeps commas, braces and the word NULL literal. The texts a"b and c become
// {"a\"b","c"}, and an empty list becomes {}.
std::string ArrayParameter(const std::vector<std::string>& texts) {
  std::string array = "{";
  for (const std::string& text : texts) {
    array += array.size() > 1 ? ",\"" : "\"";
    for (const char c : text) {
      if (c == '"' || c == '\\') array += '\\';
      array += c;
    }
    array += '"';
  }
  return array + '}';
}

}  // namespace resonel::backend

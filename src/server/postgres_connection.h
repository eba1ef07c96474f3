#pragma once

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

struct pg_conn;

namespace resonel::backend {

struct PostgresError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One connection to PostgreSQL, for one thread at a time. Everything throws PostgresError, whose message
// never holds the address or its password.
class PostgresConnection {
 public:
  using Rows = std::vector<std::vector<std::string>>;

  explicit PostgresConnection(const std::string& address);

  // Several statements without parameters, as one transaction.
  void RunScript(const char* sql);
  // `sql` must be a literal: it is prepared once, and known by its address.
  Rows Run(const char* sql, const std::vector<std::string>& parameters);
  bool Lost() const;

  // Waits for notifications, and gives their payloads. Comes back empty when `interrupt` can be read.
  std::vector<std::string> AwaitNotifications(int interrupt);

 private:
  std::unique_ptr<pg_conn, void (*)(pg_conn*)> connection_;
  std::set<const char*> prepared_;
};

// The texts as one parameter of the type text[].
std::string ArrayParameter(const std::vector<std::string>& texts);

}  // namespace resonel::backend

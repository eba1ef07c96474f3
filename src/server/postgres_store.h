#pragma once

#include <mutex>
#include <thread>

#include "backend/store.h"
#include "server/postgres_connection.h"

namespace resonel::backend {

// A store that several services share. Each operation is one statement, and every change is announced to all
// of them. It finds the database again after a restart.
class PostgresStore final : public Store {
 public:
  // Creates what is missing of the schema.
  explicit PostgresStore(std::string address);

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
  PostgresConnection::Rows Run(const char* sql, const std::vector<std::string>& parameters);
  void Relay(std::stop_token stop, const ChangeListener& listener) const;

  const std::string address_;
  std::mutex mutex_;
  std::vector<PostgresConnection> idle_;  // as many as threads have called at once
  std::jthread relay_;
};

}  // namespace resonel::backend

#pragma once

#include <optional>
#include <string>

#include "support/child_process.h"

namespace resonel {

// An empty PostgreSQL of a test's own, reached through a socket in a temporary folder.
class PrivatePostgres {
 public:
  // Without flushes it still survives its own crash, and a busy disk cannot hold it up.
  enum class Disk { Unflushed, Flushed };

  explicit PrivatePostgres(Disk disk = Disk::Unflushed);
  ~PrivatePostgres() { Crash(); }

  // One of the programs that come with the server.
  static std::string Program(const std::string& name);

  std::string address() const {
    return "postgresql:///postgres?user=resonel&host=" + folder_.path().string();
  }
  // Ends it without a shutdown, so that the next start has to recover.
  void Crash();
  void Start();

 private:
  Disk disk_;
  TemporaryFolder folder_;
  std::string user_;  // PostgreSQL refuses to run as root
  std::optional<ChildProcess> server_;
};

}  // namespace resonel

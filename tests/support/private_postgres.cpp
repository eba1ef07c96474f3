/*
 * Creates a database cluster in a temporary folder and runs a server on it. Construction waits for
 * initdb to succeed before Start launches the server, and Start returns once connections are
 * accepted. Crash and Start can then alternate on the same data.
 */
#include "support/private_postgres.h"

#include <pwd.h>
#include <unistd.h>

namespace resonel {

namespace fs = std::filesystem;

PrivatePostgres::PrivatePostgres(Disk disk) : disk_(disk) {
  if (geteuid() == 0) {
    user_ = "nobody";
    const passwd* account = getpwnam(user_.c_str());
    // Must precede initdb, which runs as this user and creates its data folder inside.
    if (!account || chown(folder_.path().c_str(), account->pw_uid, account->pw_gid) != 0) {
      throw std::runtime_error("Cannot hand a folder to the user nobody.");
    }
  }
  ChildProcess({Program("initdb"), "--pgdata", folder_.path() / "data", "--username=resonel", "--auth=trust",
                "--encoding=UTF8", "--locale=C", "--no-sync"},
               user_)
      .AwaitLine("Success.");
  Start();
}

// Debian keeps them off the PATH, in a folder for each version.
std::string PrivatePostgres::Program(const std::string& name) {
  // Paths are compared, so 16 wins over 15. If the directory cannot be read, the loop is skipped
  // and the bare program name is returned.
  fs::path newest;
  std::error_code none;
  for (const auto& version : fs::directory_iterator("/usr/lib/postgresql", none)) {
    if (fs::exists(version.path() / "bin/postgres")) newest = std::max(newest, version.path() / "bin");
  }
  return newest / name;
}

void PrivatePostgres::Crash() {
  // SIGQUIT makes PostgreSQL stop at once, without a checkpoint.
  if (server_) server_->Stop(SIGQUIT);
}

void PrivatePostgres::Start() {
  const std::vector<std::string> command{Program("postgres"),
                                         "-D",
                                         folder_.path() / "data",
                                         "-k",
                                         folder_.path(),
                                         "--listen_addresses=",
                                         disk_ == Disk::Flushed ? "--fsync=on" : "--fsync=off"};
  // Replaces the process object left by an earlier run.
  server_.emplace(command, user_).AwaitLine("ready to accept connections");
}

}  // namespace resonel

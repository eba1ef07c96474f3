#pragma once

#include <sys/resource.h>

#include <csignal>

namespace resonel {

// While it exists no file of this process takes another byte, SQLite's included.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &limit_);
    const rlimit none{0, limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, handler_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit limit_;
  sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace resonel

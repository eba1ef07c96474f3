#pragma once

#include <string>

#include "platform/json/json.h"

namespace resonel {

// A device on a hosted backend that sends one request and never reads the answer. Its socket takes in little.
class Sleeper {
 public:
  // `authority` is HOST:PORT, with an IPv4 address for the host.
  Sleeper(const std::string& authority, const platform::Json& request);
  Sleeper(const Sleeper&) = delete;
  ~Sleeper();

  // Another request on the same connection.
  void Ask(const platform::Json& request);

 private:
  void Send(const std::string& bytes);

  int socket_;
};

}  // namespace resonel

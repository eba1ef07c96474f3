#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/http/url.h"

namespace resonel::platform {

// A WebSocket client for text messages, on a thread of its own. It checks a wss server's certificate and
// name, and notices a connection that has gone silent.
class WebSocket {
 public:
  // They run on the socket's thread.
  struct Handlers {
    // Connections are numbered from 1.
    std::function<void(uint64_t connection)> opened;
    std::function<void(std::string text)> received;
    // A connection has ended, or could not be made. Says how long to wait before the next, or none to give
    // up.
    std::function<std::optional<std::chrono::milliseconds>(const std::string& reason)> closed;
  };

  // `trusted_certificates` names a PEM file to trust in place of the system's.
  WebSocket(Url url, Handlers handlers, const std::string& trusted_certificates = {});
  // Gives what has not left yet a moment to do so.
  ~WebSocket();

  // Any thread may call it, and it never waits. Dropped unless that connection is still open.
  void Send(uint64_t connection, std::string text);
  // Closes the connection after what waits to be sent, and makes no other. It never waits either.
  void Close();

 private:
  class Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace resonel::platform

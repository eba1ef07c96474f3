#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace resonel {

// A TCP connection to a server on this machine, from a loopback address of the caller's choosing, that speaks
// HTTP by hand. Each wait ends when the server closes the connection.
class RawClient {
 public:
  // `authority` is HOST:PORT with an IPv4 host; `from` an address of 127.0.0.0/8.
  explicit RawClient(const std::string& authority, const std::string& from = "127.0.0.1");
  RawClient(RawClient&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
  RawClient(const RawClient&) = delete;
  ~RawClient();

  // A request that asks for a WebSocket, with `headers` ("Name: value\r\n" each) beside the usual ones.
  static std::string Upgrade(std::string_view headers = {});
  static std::string Get(std::string_view target);

  // Whether all of it was sent.
  bool Send(std::string_view bytes);
  // The head of the answer, up to its blank line, or what came before the server closed the connection or
  // the wait ended.
  std::string Head(std::chrono::milliseconds wait = std::chrono::seconds(10));
  // What comes until the server closes the connection, or until the wait ends.
  std::string Rest(std::chrono::milliseconds wait = std::chrono::seconds(10));

 private:
  bool ReadByte(char& byte, std::chrono::steady_clock::time_point until);

  int socket_;
};

}  // namespace resonel

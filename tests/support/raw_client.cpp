/*
 * Opens a blocking TCP connection and exchanges raw bytes over it. The static methods only build
 * request texts, which the caller passes to Send. Head and Rest then read through ReadByte, each
 * under a single deadline for the whole call.
 */
#include "support/raw_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace resonel {

RawClient::RawClient(const std::string& authority, const std::string& from)
    : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
  // Port 0 lets the system choose the source port, while binding before connecting fixes the
  // source address.
  sockaddr_in source{.sin_family = AF_INET, .sin_port = 0};
  inet_pton(AF_INET, from.c_str(), &source.sin_addr);
  const size_t colon = authority.rfind(':');
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::stoi(authority.substr(colon + 1)))};
  inet_pton(AF_INET, authority.substr(0, colon).c_str(), &address.sin_addr);
  if (socket_ < 0 || bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
      connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    // The destructor does not run when the constructor throws.
    if (socket_ >= 0) close(socket_);
    throw std::runtime_error("A raw client cannot connect from " + from);
  }
}

RawClient::~RawClient() {
  // A client that was moved from holds -1.
  if (socket_ >= 0) close(socket_);
}

std::string RawClient::Upgrade(std::string_view headers) {
  return std::string(
             "GET / HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
             "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n") +
         std::string(headers) + "\r\n";
}

std::string RawClient::Get(std::string_view target) {
  return "GET " + std::string(target) + " HTTP/1.1\r\nHost: localhost\r\n\r\n";
}

bool RawClient::Send(std::string_view bytes) {
  // MSG_NOSIGNAL turns a closed connection into a false result instead of a SIGPIPE that would end
  // the process.
  return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::string RawClient::Head(std::chrono::milliseconds wait) {
  const auto until = std::chrono::steady_clock::now() + wait;
  std::string head;
  // Reading byte by byte leaves whatever follows the blank line for Rest.
  for (char c; !head.ends_with("\r\n\r\n") && ReadByte(c, until);) head += c;
  return head;
}

std::string RawClient::Rest(std::chrono::milliseconds wait) {
  const auto until = std::chrono::steady_clock::now() + wait;
  std::string rest;
  for (char c; ReadByte(c, until);) rest += c;
  return rest;
}

bool RawClient::ReadByte(char& byte, std::chrono::steady_clock::time_point until) {
  // Rounded up, so that 0.4 ms left still polls for 1 ms. A closed connection makes read return 0,
  // which ends the caller's loop.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
  pollfd ready{.fd = socket_, .events = POLLIN};
  return left.count() > 0 && poll(&ready, 1, static_cast<int>(left.count())) == 1 &&
         ::read(socket_, &byte, 1) == 1;
}

}  // namespace resonel

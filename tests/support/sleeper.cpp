/*
 * Opens a raw TCP connection, makes the WebSocket handshake by hand and sends requests as frames,
 * with no code that reads past the handshake. Answers therefore pile up in the socket buffers and
 * then on the backend's side.
 */
#include "support/sleeper.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace resonel {

Sleeper::Sleeper(const std::string& authority, const platform::Json& request)
    : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
  const int small = 4096;
  // Set before connecting, since the TCP handshake settles the window that the other side may
  // fill.
  setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
  const size_t colon = authority.rfind(':');
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::stoi(authority.substr(colon + 1)))};
  inet_pton(AF_INET, authority.substr(0, colon).c_str(), &address.sin_addr);
  if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    // A constructor that throws gets no destructor call, so the socket is closed here.
    close(socket_);
    throw std::runtime_error("A sleeper cannot connect.");
  }
  Send(
      "GET / HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
  std::string response;
  // Byte by byte, to stop right behind the blank line; a closed connection ends the loop too.
  for (char c; !response.ends_with("\r\n\r\n") && ::read(socket_, &c, 1) == 1;) response += c;
  if (!response.starts_with("HTTP/1.1 101")) {
    close(socket_);
    throw std::runtime_error("A sleeper was not let in.");
  }

  Ask(request);
}

Sleeper::~Sleeper() { close(socket_); }

// One text frame, masked with zeros, with its length in as few bytes as will do.
void Sleeper::Ask(const platform::Json& request) {
  const std::string text = request.Dump();
  const size_t size = text.size();
  // 200 bytes, for example, take the marker 126 and then 0x00 0xC8. The 0x80 beside the marker
  // says that a mask follows, and a mask of zeros leaves the text as it is.
  const int length_bytes = size < 126 ? 0 : size <= 0xFFFF ? 2 : 8;
  std::string frame = "\x81";
  frame += static_cast<char>(0x80 | (length_bytes == 0 ? size : length_bytes == 2 ? 126 : 127));
  for (int shift = 8 * length_bytes - 8; shift >= 0; shift -= 8)
    frame += static_cast<char>(size >> shift & 0xFF);
  frame.append(4, '\0');
  Send(frame + text);
}

void Sleeper::Send(const std::string& bytes) {
  if (::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size())) {
    close(socket_);
    throw std::runtime_error("A sleeper cannot send.");
  }
}

}  // namespace resonel

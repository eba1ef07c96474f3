#pragma once

#include <optional>

#include "platform/backend/transport.h"
#include "platform/http/web_socket.h"

namespace resonel::platform {

// Reaches a hosted backend over a WebSocket, and comes back after an outage with ever longer pauses.
class HostedTransport final : public Transport, public Trackable {
 public:
  // Throws std::invalid_argument unless it is a wss address, or a ws one on this machine.
  explicit HostedTransport(const std::string& address);

  void Start(Receiver& receiver) override;
  void Stop() override;
  bool Reachable() const override { return reachable_; }
  void Send(std::string text) override { socket_->Send(connection_, std::move(text)); }

 private:
  void OnOpened(uint64_t connection);
  void OnClosed(const std::string& reason);

  Url url_;
  Ref<Receiver> receiver_;
  bool reachable_ = true;
  uint64_t connection_ = 0;  // the one that the receiver knows of
  uint64_t generation_ = 0;  // what was posted before a Stop is dropped
  std::optional<WebSocket> socket_;
};

}  // namespace resonel::platform

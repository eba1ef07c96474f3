#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "platform/backend/transport.h"
#include "platform/json/json.h"

namespace resonel {

// Stands between the client and a backend of either kind, and brings about outages, delays and refusals.
class ScriptedNetwork final : public platform::Transport, public System {
 public:
  // Puts one around the transport, and makes it a service of the running engine.
  static std::shared_ptr<Transport> Around(std::shared_ptr<Transport> transport);

  explicit ScriptedNetwork(std::shared_ptr<Transport> transport) : transport_(std::move(transport)) {}

  void SetReachable(bool reachable);
  void SetLatency(double seconds) { latency_ = seconds; }
  void SetRefusingWrites(bool refusing) { refusing_ = refusing; }
  std::chrono::steady_clock::time_point last_write() const { return last_write_; }

  void Start(Receiver& receiver) override;
  void Stop() override;
  bool Reachable() const override { return reachable_ && transport_->Reachable(); }
  void Send(std::string text) override;

 private:
  // What the backend's own transport talks to.
  struct FarEnd final : Receiver {
    explicit FarEnd(ScriptedNetwork& network) : network(network) {}
    void OnConnected() override;
    void OnDisconnected() override;
    void OnMessage(const std::string& text) override;

    ScriptedNetwork& network;
  };
  struct Held {
    std::string text;
    double since;
  };

  void OnInput() override;
  void Release();
  void ForgetConnection();
  void Later(void (*action)(ScriptedNetwork&));
  bool Refuses(const platform::Json& write);

  std::shared_ptr<Transport> transport_;
  FarEnd far_end_{*this};
  Ref<Receiver> receiver_;  // none while stopped
  bool connected_ = false;
  bool reachable_ = true;
  bool refusing_ = false;
  double latency_ = 0;
  std::deque<Held> held_;
  std::vector<std::string> refusals_;  // on this connection, since the last write that was let through
  std::chrono::steady_clock::time_point last_write_;
};

}  // namespace resonel

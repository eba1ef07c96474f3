#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>

#include "backend/connection.h"
#include "engine/scene/engine.h"
#include "platform/backend/transport.h"

namespace resonel::backend {

// The service inside the app: on the main thread, on the engine's clock, with its store in one folder. A
// request takes effect at once, so the write of a pause hook is stored even if no frame follows; its answer
// comes in a later frame.
class EmbeddedBackend final : public platform::Transport, public System, private Connection::Peer {
 public:
  static constexpr const char* kStoreName = "store.sqlite";

  explicit EmbeddedBackend(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Opens the store at its first use, and throws when that fails.
  BackendService& service();

  // For tests: ids and tokens follow from this number and the store, in place of the random source.
  void MakeRepeatable(uint64_t seed) { seed_ = seed; }
  // For tests: the clock of a service that several devices share, in place of this device's. Set before the
  // first use.
  void UseClock(std::function<UtcTime()> now) { now_ = std::move(now); }

  void Start(Receiver& receiver) override;
  void Stop() override;
  bool Reachable() const override { return true; }
  void Send(std::string text) override;

 private:
  struct Answer {
    std::string text;
    uint64_t frame;
  };

  void OnInput() override;

  void Deliver(std::string text) override;
  void HangUp() override { hung_up_ = true; }
  void Schedule(std::function<void()> action) override { scheduled_.push_back(std::move(action)); }

  void Connect();
  void RunScheduled();
  // Through the mailbox, unless the connection has changed by then.
  void Post(std::function<void()> action);
  std::string RepeatableSecret();

  std::filesystem::path folder_;
  Ref<Receiver> receiver_;
  std::optional<BackendService> service_;
  std::optional<Connection> connection_;
  std::deque<std::function<void()>> scheduled_;
  std::deque<Answer> answers_;
  uint64_t generation_ = 0;
  std::optional<double> connect_at_;
  bool connected_ = false;
  bool hung_up_ = false;
  std::optional<uint64_t> seed_;
  std::function<UtcTime()> now_;
};

}  // namespace resonel::backend

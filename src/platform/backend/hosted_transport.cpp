/*
 * Carries text between a Receiver and a WebSocket that reconnects by itself. The socket's handlers
 * do not call the receiver directly: they post to the engine's mailbox, and the posted actions
 * update the connection's state and then tell the receiver. Stop makes whatever is still in the
 * mailbox void.
 */
#include "platform/backend/hosted_transport.h"

#include <random>

#include "engine/async/mailbox.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace resonel::platform {
namespace {

using std::chrono::milliseconds;

// Doubles with each failure. Half of it is left to chance, or every device would come back at one moment.
class BackOff {
 public:
  // Returns a random pause between half of the current limit and all of it, then doubles the
  // limit: 125 to 250 ms at first, then 250 to 500, and from the sixth failure on 2500 to 5000.
  milliseconds Next() {
    const milliseconds::rep pause = std::exchange(pause_, std::min(2 * pause_, kLongest)).count();
    return milliseconds(std::uniform_int_distribution(pause / 2, pause)(chance_));
  }
  void Reset() { pause_ = kShortest; }

 private:
  static constexpr milliseconds kShortest{250};
  static constexpr milliseconds kLongest{5'000};

  milliseconds pause_ = kShortest;
  std::minstd_rand chance_{std::random_device()()};
};

Url Checked(const std::string& address) {
  const std::optional<Url> url = Url::Parse(address);
  if (!url || !url->scheme.starts_with("ws") || !url->Confidential()) {
    throw std::invalid_argument(
        "the backend's address must begin with wss:// (ws:// is for this machine only)");
  }
  return *url;
}

}  // namespace

HostedTransport::HostedTransport(const std::string& address) : url_(Checked(address)) {}

void HostedTransport::Start(Receiver& receiver) {
  receiver_ = receiver;
  reachable_ = true;
  const auto post = [this, self = lifetime(), generation = generation_,
                     mailbox = Engine::Current().mailbox()](auto action) {
    mailbox->Post([this, self, generation, action = std::move(action)] {
      // Checked when the action runs, not when it is posted. Alive must come first, as the other
      // two read members of this object. The generation differs once Stop was called in between.
      if (self.Alive() && generation == generation_ && receiver_) action();
    });
  };
  // A service whose store is down accepts connections and drops them, so only an answer counts as success.
  const auto back_off = std::make_shared<BackOff>();

  WebSocket::Handlers handlers;
  handlers.opened = [this, post](uint64_t connection) { post([this, connection] { OnOpened(connection); }); };
  handlers.received = [this, post, back_off](std::string text) {
    // Done at once and not posted; the handlers share the BackOff through their shared_ptr, so it
    // needs nothing of this object.
    back_off->Reset();
    post([this, text = std::move(text)] { receiver_->OnMessage(text); });
  };
  handlers.closed = [this, post, back_off](const std::string& reason) {
    post([this, reason] { OnClosed(reason); });
    // The result tells the socket how long to wait before it connects again.
    return back_off->Next();
  };
  socket_.emplace(url_, std::move(handlers));
}

void HostedTransport::Stop() {
  ++generation_;
  connection_ = 0;
  if (socket_) socket_->Close();
}

void HostedTransport::OnOpened(uint64_t connection) {
  // Set before the receiver hears of it, because a Send from within OnConnected already uses this
  // number.
  connection_ = connection;
  reachable_ = true;
  receiver_->OnConnected();
}

void HostedTransport::OnClosed(const std::string& reason) {
  connection_ = 0;
  // Only the first failure of an outage is logged; OnOpened arms the warning again.
  if (std::exchange(reachable_, false))
    Log::Warning("Backend [{}] is out of reach: [{}]", url_.Authority(), reason);
  receiver_->OnDisconnected();
}

}  // namespace resonel::platform

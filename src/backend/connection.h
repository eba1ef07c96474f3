#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "backend/backend_service.h"
#include "engine/base/ref.h"

namespace resonel::backend {

// The service's end of one device's connection: it speaks docs/protocol.md and holds that device's listeners.
// For one thread at a time.
class Connection : public Trackable {
 public:
  // Whatever carries the connection.
  class Peer {
   public:
    virtual void Deliver(std::string text) = 0;
    virtual void HangUp() = 0;
    // Called on any thread. Runs the action later, in turn with Receive, unless the connection has ended.
    virtual void Schedule(std::function<void()> action) = 0;
    // The same once `delay` has passed. Only a service that paces its listeners asks for it, so a peer
    // without a clock of its own may run it at its next turn.
    virtual void Schedule(std::chrono::nanoseconds delay, std::function<void()> action) {
      (void)delay;
      Schedule(std::move(action));
    }

   protected:
    ~Peer() = default;
  };

  Connection(BackendService& service, Peer& peer) : service_(service), peer_(peer) {}

  // Answers the request, or hangs up. Never throws.
  void Receive(std::string_view text) {
    if (const std::optional<platform::Json> request = Parse(text)) Answer(*request);
  }

  // The same in steps. Gives nothing, and hangs up, for what is no JSON object with an id; refuses with an
  // answer what could be read in more than one way.
  std::optional<platform::Json> Parse(std::string_view text);
  // Whose account the request's token stands for; empty when it has none, or one that stands for nobody.
  std::string AccountOf(const platform::Json& request);
  void Answer(const platform::Json& request);

 private:
  using Json = platform::Json;

  // Runs a step in the connection's turn after something has changed below a path; one run serves all the
  // changes that came before it.
  struct Alarm {
    std::atomic<bool> due = false;
    Watchers::Watch watch;
  };
  struct Listener {
    std::string path;
    std::string token;   // that asked for it, and is asked again before each event
    std::string digest;  // of the value last sent
    Alarm alarm;
  };

  Json Perform(const Json& request);
  Json SignIn(const Json& request);
  Json DeleteAccount(const Json& request);
  Json DeleteData(const Json& request);
  Json Write(const Json& request);
  Json Read(const Json& request);
  Json Listen(const Json& request);
  Json Unlisten(const Json& request);
  Json Configuration(const Json& request);
  Json RegisterForPush(const Json& request);

  const std::string& UserOf(const Json& request);
  const std::string& ReadablePath(const Json& request);
  void Arm(Alarm& alarm, const std::string& path, std::function<void()> step);
  void Refresh(int64_t listener_number);
  void RefreshLater(int64_t listener_number, std::chrono::nanoseconds delay);
  void DeliverPushMessages();
  void Guarded(const std::function<void()>& step);
  void HangUp();

  BackendService& service_;
  Peer& peer_;
  std::string token_, user_id_;  // of the last request that needed a user
  std::string push_token_;
  bool hung_up_ = false;
  std::map<int64_t, Listener> listeners_;
  Alarm push_alarm_;
};

// Of a "write" request. Throws for a malformed one.
Receipt ReceiptOf(const platform::Json& request);

}  // namespace resonel::backend

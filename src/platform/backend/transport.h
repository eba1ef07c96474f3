#pragma once

#include <string>

#include "engine/base/ref.h"

namespace resonel::platform {

// Carries the texts of docs/protocol.md between the client and the service, in order. It keeps trying to
// hold a connection, and what was under way when one ends is lost. Used on the main thread.
class Transport {
 public:
  // Called through the engine's mailbox, never inside a call to the transport.
  class Receiver : public Trackable {
   public:
    virtual void OnConnected() = 0;
    // A connection has ended, or an attempt to make one has failed.
    virtual void OnDisconnected() = 0;
    virtual void OnMessage(const std::string& text) = 0;

   protected:
    ~Receiver() = default;
  };

  virtual ~Transport() = default;

  virtual void Start(Receiver& receiver) = 0;
  // Ends the connection without waiting for it. The receiver hears nothing more until the next Start.
  virtual void Stop() = 0;
  // True also while the very first attempt is under way.
  virtual bool Reachable() const = 0;
  // Never waits for the network. Dropped unless the connection last announced is still there.
  virtual void Send(std::string text) = 0;
};

}  // namespace resonel::platform

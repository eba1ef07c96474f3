#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/async/event.h"
#include "engine/async/task.h"

namespace resonel::platform {

struct PushMessage {
  struct Notification {
    std::string title;
    std::string body;
    std::optional<std::string> android_channel_id;
  };

  std::optional<Notification> notification;
  std::string from;
  std::optional<std::string> link;
  std::map<std::string, std::string> data;
};

// Messages from the backend to this device, whoever is signed in.
class Push {
 public:
  virtual ~Push() = default;

  // Raised once in a run, when the backend has first answered Token.
  Event<const std::string&> token_received;
  Event<const PushMessage&> message_received;

  // The device's address for messages, the same in every run. Messages arrive from the first call on. While
  // the backend cannot be reached the task waits.
  virtual Task<std::string> Token() = 0;
  // Completes when the device lets messages through to the app.
  virtual Task<> RequestPermission() = 0;
};

}  // namespace resonel::platform

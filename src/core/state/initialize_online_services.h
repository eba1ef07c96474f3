#pragma once

#include <string>

#include "engine/scene/component.h"

namespace resonel {

// Starts the online services. Nothing waits for them, and a failure is only logged.
class InitializeOnlineServices final : public Component {
 public:
  std::string environment = "production";

 private:
  void OnFirstFrame() override { Start(); }
  Task<> Start();
};

}  // namespace resonel

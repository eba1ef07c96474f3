#pragma once

#include <chrono>
#include <climits>
#include <functional>
#include <string>

#include "engine/async/event.h"
#include "engine/async/task.h"

// Waits that look again and again. Each is cancelled once its owner is gone.

namespace resonel {

// Looks every `interval`. False when `done` still does not hold once `max_waits` intervals have passed,
// however long each frame takes.
Task<bool> PollUntil(const Trackable& owner, std::chrono::milliseconds interval, std::function<bool()> done,
                     int max_waits = INT_MAX);

Task<> WaitForSplashScene(const Trackable& owner);

// Gives the scene after the splash `settle` to set itself up, has it show the offline notice, and waits for
// the network however long that takes. `no_network` must last as long as the owner.
Task<> AskForNetwork(const Trackable& owner, const Event<const std::string&, bool, bool>& no_network,
                     std::chrono::milliseconds settle, std::chrono::milliseconds interval);

}  // namespace resonel

#pragma once

#include <functional>

namespace resonel {

// Runs the action at once and returns true when there is a network. Otherwise warns, and leaves the action to
// the no-network dialog, which runs it when the network is back.
bool WhenOnline(std::function<void()> action);

}  // namespace resonel

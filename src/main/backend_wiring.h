#pragma once

#include <functional>
#include <memory>

#include "engine/scene/engine.h"
#include "main/configuration.h"
#include "platform/backend/transport.h"

namespace resonel {

// Gives the transport that the client is to use in place of the backend's own.
using TransportWrapper =
    std::function<std::shared_ptr<platform::Transport>(std::shared_ptr<platform::Transport>)>;

// Hands the engine the backend's client and the sign-in provider that goes with the configured backend, and
// lets the device be online whenever that backend can be reached.
void ProvideBackend(Engine& engine, const Configuration& configuration, platform::Device& device,
                    const TransportWrapper& wrap);

}  // namespace resonel

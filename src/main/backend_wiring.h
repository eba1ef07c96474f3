#pragma once

#include "engine/scene/engine.h"
#include "main/configuration.h"

namespace resonel {

// Hands the engine the backend's client and the sign-in provider that goes with the configured backend, and
// lets the device be online whenever that backend can be reached.
void ProvideBackend(Engine& engine, const Configuration& configuration, platform::Device& device);

}  // namespace resonel

#pragma once

#include <memory>
#include <string>

#include "engine/scene/engine.h"
#include "main/backend_wiring.h"
#include "main/configuration.h"

namespace resonel {

// Hands the engine every service that is the same for the real program and for the driver. The caller adds
// those that differ: the window, the sound device, the notifications and the like.
void ProvideServices(Engine& engine, const Configuration& configuration,
                     std::shared_ptr<platform::Device> device, const TransportWrapper& wrap_transport = {});

// Registers the scenes and asks for the first one, which the next frame brings up.
void StartApp(Engine& engine, const std::string& first_scene);

}  // namespace resonel

#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/engine.h"
#include "platform/backend/transport.h"

namespace resonel::platform {

// Hands the engine Backend, Auth, Database, RemoteConfig and Push, all talking through `transport`.
//
// Each `address` has its own file in `folder`, so a sign-in, an unsent write or a cached value of one backend
// never meets another.
void ProvideBackendClient(Engine& engine, std::shared_ptr<Transport> transport, const std::string& address,
                          const std::filesystem::path& folder);

}  // namespace resonel::platform

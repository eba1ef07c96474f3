/*
 * Starts the online services for the configured environment and logs a standard exception instead
 * of passing it on.
 */
#include "core/state/initialize_online_services.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "platform/system/online_services.h"

namespace resonel {

Task<> InitializeOnlineServices::Start() {
  try {
    const Task<> start = Service<platform::OnlineServices>().Initialize({.environment = environment});
    // Awaited inside the try, so that a failure during the wait is caught too.
    co_await start;
  } catch (const std::exception& error) {
    Log::Error("InitializeOnlineServices/Start ex.Message:[{}]", error.what());
  }
}

}  // namespace resonel

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "backend/backend_service.h"

namespace resonel::backend {

// Serves one WebSocket per device, and GET /health, until SIGTERM or SIGINT; then it answers what it has
// begun and returns. `on_listening` hears the address, whose port the system chooses when `port` is 0. Throws
// when it cannot listen.
//
// The calling thread does all the network's work. Requests wait for the store on a pool of other threads, one
// request of a device at a time.
void Serve(BackendService& service, const std::string& host, uint16_t port,
           const std::function<void(const std::string& address)>& on_listening);

}  // namespace resonel::backend

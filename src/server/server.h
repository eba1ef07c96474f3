#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "backend/backend_service.h"
#include "server/address_bounds.h"

namespace resonel::backend {

// Whom the service lets in, so that neither one client nor a crowd fills it. Zero bounds nothing.
struct Admission {
  // Connections open at once, of all, within what the descriptor limit leaves beside the store's. Beyond
  // them only GET /health is answered.
  size_t connections = 10'000;
  AddressBounds::Settings per_address;
  // A WebSocket that has named no account by then, by a request with a token that stands for one, ends.
  std::chrono::seconds sign_in_within{120};
  // Whose connections come for others: their clients' addresses are the last of X-Forwarded-For.
  std::vector<std::string> trusted_proxies;
};

// Serves one WebSocket per device, and GET /health, until SIGTERM or SIGINT; then it answers what it has
// begun and returns. `on_listening` hears the address, whose port the system chooses when `port` is 0. Throws
// when it cannot listen.
//
// The calling thread does all the network's work. Requests wait for the store on a pool of other threads, one
// request of a device at a time.
void Serve(BackendService& service, const std::string& host, uint16_t port, const Admission& admission,
           const std::function<void(const std::string& address)>& on_listening);

}  // namespace resonel::backend

#pragma once

#include <list>
#include <string>
#include <thread>

#include "platform/http/http.h"

namespace resonel::platform {

// Gives each request a thread of its own; the app makes few. Those under way when it goes are abandoned.
class ThreadedHttp final : public Http, public Trackable {
 public:
  // A PEM file to trust in place of the system's certificates.
  explicit ThreadedHttp(std::string trusted_certificates = {})
      : trusted_certificates_(std::move(trusted_certificates)) {}

  Task<HttpResponse> Send(HttpRequest request) override;

 private:
  struct Call {
    TaskSource<HttpResponse> outcome;
    std::jthread thread;
  };

  const std::string trusted_certificates_;
  std::list<Call> calls_;
};

}  // namespace resonel::platform

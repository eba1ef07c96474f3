#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/task.h"

namespace resonel::platform {

struct HttpRequest {
  std::string method = "GET";
  std::string url;  // http or https
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::chrono::milliseconds timeout = std::chrono::seconds(30);
};

struct HttpResponse {
  bool Ok() const { return status >= 200 && status < 300; }

  int status = 0;
  std::string body;
  std::string redirect;  // the whole address that a redirect leads to, or empty
};

// There was no response: no connection, a certificate that does not hold, a time-out.
struct HttpError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Http {
 public:
  virtual ~Http() = default;

  // Completes in a later frame with whatever status the server gave, or fails with an HttpError. Redirects
  // are not followed.
  virtual Task<HttpResponse> Send(HttpRequest request) = 0;
};

}  // namespace resonel::platform

#pragma once

#include <stop_token>
#include <string>

#include "platform/http/http.h"

namespace resonel::platform {

// Makes the request and waits for it, so never call it on the main thread. Throws HttpError, also soon after
// a stop was requested. `trusted_certificates` names a PEM file to trust in place of the system's.
HttpResponse Fetch(const HttpRequest& request, std::stop_token stop = {},
                   const std::string& trusted_certificates = {});

}  // namespace resonel::platform

#pragma once

#include "platform/json/json.h"

namespace resonel::backend {

// The fallback quotes under "0" to "-15", and one for each day of the year under "1" to "366".
platform::Json SeedQuotes();

// What the app says after a session.
platform::Json SeedMessages();

}  // namespace resonel::backend

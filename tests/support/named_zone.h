#pragma once

#include <memory>
#include <string>

#include "platform/calendar/time_zone.h"

namespace resonel {

// By its name in the zone database, such as "Europe/Berlin", whatever TZ says.
std::shared_ptr<platform::TimeZone> NamedZone(const std::string& name);

}  // namespace resonel

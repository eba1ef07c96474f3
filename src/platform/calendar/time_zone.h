#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace resonel::platform {

// What "local" means to DateTime. An engine that was given no zone lives in UTC.
class TimeZone {
 public:
  virtual ~TimeZone() = default;

  // By its name in the zone database, such as "Europe/Berlin". Throws std::runtime_error for an unknown one.
  static std::shared_ptr<TimeZone> Named(const std::string& name);
  // The zone that TZ names, or else the machine's; UTC, with a warning, when that is unknown.
  static std::shared_ptr<TimeZone> OfSystem();

  // How far the local clocks are ahead of UTC at that moment.
  virtual std::chrono::seconds OffsetAt(std::chrono::sys_seconds moment) const = 0;
};

}  // namespace resonel::platform

#pragma once

#include <chrono>
#include <memory>

namespace resonel::platform {

// What "local" means to DateTime. An engine that was given no zone lives in UTC.
class TimeZone {
 public:
  virtual ~TimeZone() = default;

  // The zone that TZ names, or else the machine's; UTC when that is unknown.
  static std::shared_ptr<TimeZone> OfSystem();

  // How far the local clocks are ahead of UTC at that moment.
  virtual std::chrono::seconds OffsetAt(std::chrono::sys_seconds moment) const = 0;
};

}  // namespace resonel::platform

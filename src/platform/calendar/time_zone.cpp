#include "platform/calendar/time_zone.h"

#include <ctime>

namespace resonel::platform {
namespace {

// The C library knows every form of TZ, and reads the one zone it needs and not the whole database.
class SystemZone final : public TimeZone {
 public:
  SystemZone() { tzset(); }

  std::chrono::seconds OffsetAt(std::chrono::sys_seconds moment) const override {
    const std::time_t time = moment.time_since_epoch().count();
    std::tm local{};
    return std::chrono::seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
  }
};

}  // namespace

std::shared_ptr<TimeZone> TimeZone::OfSystem() { return std::make_shared<SystemZone>(); }

}  // namespace resonel::platform

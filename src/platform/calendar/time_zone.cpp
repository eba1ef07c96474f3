#include "platform/calendar/time_zone.h"

#include <date/tz.h>

#include <cstdlib>

#include "engine/base/log.h"

namespace resonel::platform {
namespace {

class DatabaseZone final : public TimeZone {
 public:
  explicit DatabaseZone(const date::time_zone& rules) : rules_(rules) {}

  std::chrono::seconds OffsetAt(std::chrono::sys_seconds moment) const override {
    return rules_.get_info(moment).offset;
  }

 private:
  const date::time_zone& rules_;
};

// Needs no database, so it also serves where there is none.
class UtcZone final : public TimeZone {
 public:
  std::chrono::seconds OffsetAt(std::chrono::sys_seconds) const override { return {}; }
};

}  // namespace

std::shared_ptr<TimeZone> TimeZone::Named(const std::string& name) {
  if (name.empty() || name == "UTC") return std::make_shared<UtcZone>();
  return std::make_shared<DatabaseZone>(*date::locate_zone(name));
}

std::shared_ptr<TimeZone> TimeZone::OfSystem() {
  try {
    const char* name = std::getenv("TZ");
    if (name && *name == ':') ++name;
    if (name && *name != '/') return Named(name);
    return std::make_shared<DatabaseZone>(*date::current_zone());
  } catch (const std::exception& error) {
    Log::Warning("Times are shown in UTC: {}", error.what());
    return std::make_shared<UtcZone>();
  }
}

}  // namespace resonel::platform

/*
 * Answers offset queries from the date library's zone database, behind the platform's time zone
 * interface.
 */
#include "support/named_zone.h"

#include <date/tz.h>

namespace resonel {
namespace {

class DatabaseZone final : public platform::TimeZone {
 public:
  explicit DatabaseZone(const date::time_zone& rules) : rules_(rules) {}

  std::chrono::seconds OffsetAt(std::chrono::sys_seconds moment) const override {
    return rules_.get_info(moment).offset;
  }

 private:
  // Belongs to the library's database, which has to outlive this object.
  const date::time_zone& rules_;
};

}  // namespace

std::shared_ptr<platform::TimeZone> NamedZone(const std::string& name) {
  return std::make_shared<DatabaseZone>(*date::locate_zone(name));
}

}  // namespace resonel

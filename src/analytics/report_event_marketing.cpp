/*
 * Reports an opened address by its name, adding the section key only when there is one; the log
 * line shows both regardless.
 */
#include "analytics/report_items.h"

namespace resonel::ReportEvent::MarketingEvents {

void SendUrlOpenEvent(const std::string& name, const std::string& section) {
  if (section.empty()) {
    Report(event::UrlOpen, key::name, name);
  } else {
    Report(event::UrlOpen, key::name, name, key::section_name, section);
  }
  Log::Info("Analytics/SendUrlOpenEvent section:[{}], url:[{}]", section, name);
}

}  // namespace resonel::ReportEvent::MarketingEvents

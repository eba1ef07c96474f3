/*
 * Keeps the analytics events that the app logs, so that tests can read them as lines of text.
 */
#include <ostream>

#include "platform/analytics/analytics_journal.h"
#include "support/driver.h"

namespace resonel {

std::ostream& operator<<(std::ostream& stream, const ReportedEvent& event) {
  return stream << event.name << ' ' << event.items;
}

std::vector<std::string> Driver::TakeEventLines(std::string_view name) {
  std::vector<std::string> lines;
  for (const ReportedEvent& event : TakeEvents()) {
    // Each line is the name, a space and the items. An empty name lets every event through.
    if (name.empty() || event.name == name) lines.push_back(event.name + ' ' + event.items);
  }
  return lines;
}

void Driver::WatchAnalytics() {
  // Throws std::bad_cast if the service is not an AnalyticsJournal.
  auto& journal = dynamic_cast<platform::AnalyticsJournal&>(Service<platform::AnalyticsClient>());
  journal.event_logged.Add(log_, [this](const std::string& name, const std::string& items) {
    events_.push_back({name, items});
  });
}

}  // namespace resonel

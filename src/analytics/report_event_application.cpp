/*
 * Reports the opening and closing of sections and the stages of the app's life. Background, quit
 * and the app update steps go through SendState, which puts the state first and the running time
 * last.
 */
#include "analytics/report_items.h"
#include "core/helpers/global_properties.h"

namespace resonel::ReportEvent::ApplicationEvents {
namespace {

// Adds how long the app has been running.
void SendState(EnumState state, const auto&... items) {
  // The extra items must come as key and value pairs, since the AnalyticsManager drops an event
  // with an odd number of items.
  Report(event::Application, key::state, state, items..., key::app_time_session,
         GlobalProperties::RealtimeSinceAppStartInt());
}

}  // namespace

void SendSectionOpenEvent(const std::string& section) {
  Report(event::SectionOpen, key::section_name, section);
}

void SendSectionCloseEvent(const std::string& section, int duration) {
  Report(event::SectionClose, key::section_name, section, key::duration, duration);
}

void SendAppStart() {
  // The start is reported with the decimal reading of the clock, whereas SendState uses whole
  // seconds.
  Report(event::ApplicationStart, key::time_since_app_start,
         GlobalProperties::RealtimeSinceAppStartDecimal());
}

void SendAppBackground(int thisSessionMeditationsInSeconds) {
  SendState(EnumState::background, key::meditation_time_session, thisSessionMeditationsInSeconds);
}

void SendAppForeground(int pauseDuration) {
  // Bypasses SendState, so this state carries the time in the background but no app_time_session.
  Report(event::Application, key::state, EnumState::foreground, key::time_in_background, pauseDuration);
}

void SendAppQuit(int thisSessionMeditationsInSeconds) {
  SendState(EnumState::quit, key::meditation_time_session, thisSessionMeditationsInSeconds);
}

void SendAppUpdateStart() { SendState(EnumState::app_update_start); }
void SendAppUpdateCancel() { SendState(EnumState::app_update_cancel); }
void SendAppUpdateQuit() { SendState(EnumState::app_update_quit); }

}  // namespace resonel::ReportEvent::ApplicationEvents

/*
 * Reports onboarding progress under a single event name, with the step's member name as step_id
 * and, depending on the overload, further key and value pairs. The overloads for a step also log
 * it, and without an AnalyticsManager that log line is all that remains.
 */
#include "analytics/report_items.h"
#include "core/helpers/global_properties.h"

namespace resonel::ReportEvent::OnboardingEvents {
namespace {

void LogStep(eOnboardingState state, const std::string& name, auto number) {
  Log::Info("OnboardingEvents/SendCustomEvent step_id:[{}] {}:[{}]", EnumName(state), name, number);
}

}  // namespace

void SendCustomEvent(eOnboardingState state) {
  Report(event::Onboarding, key::step_id, state);
  Log::Info("OnboardingEvents/SendCustomEvent step_id:[{}]", EnumName(state));
}

void SendCustomEvent(eOnboardingState state, const std::string& parName, double parDecValue) {
  Report(event::Onboarding, key::step_id, state, parName, parDecValue);
  LogStep(state, parName, parDecValue);
}

void SendCustomEvent(eOnboardingState state, const std::string& parName, int parIntValue) {
  Report(event::Onboarding, key::step_id, state, parName, parIntValue);
  LogStep(state, parName, parIntValue);
}

// The number is reported ahead of the text, and the text stays out of the log line.
void SendCustomEvent(eOnboardingState state, const std::string& parStringName,
                     const OptionalText& parStringValue, const std::string& parName, int parIntValue) {
  Report(event::Onboarding, key::step_id, state, parName, parIntValue, parStringName, parStringValue);
  LogStep(state, parName, parIntValue);
}

// Has no step_id and writes no log line; the action goes out with the time since the app started.
void SendFirstInteraction(const std::string& actionName) {
  Report(event::Onboarding, key::first_interaction, actionName, key::time_since_app_start,
         GlobalProperties::RealtimeSinceAppStartInt());
}

}  // namespace resonel::ReportEvent::OnboardingEvents

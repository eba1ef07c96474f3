/*
 * Reports the steps of the rating panel and of signing up, each as one event name with a state
 * that tells the step. Two helpers put the state first, append the caller's pairs and write the
 * state to the log.
 */
#include "analytics/report_items.h"

namespace resonel::ReportEvent::EngagementEvents {
namespace {

// The pack may be empty, but otherwise has to hold whole pairs of key and value.
void SendRateus(EnumState state, const auto&... items) {
  Report(event::Rateus, key::state, state, items...);
  Log::Info("Analytics/Rateus state:[{}]", EnumName(state));
}

void SendSignUp(EnumState state, eUserSigningType provider, const auto&... items) {
  // The provider is part of every signup event, so steps can be compared by provider.
  Report(event::Signup, key::state, state, key::signup_provider, provider, items...);
  Log::Info("Analytics/Signup state:[{}]", EnumName(state));
}

}  // namespace

void SendRateusStarted(const std::string& section) {
  SendRateus(EnumState::start, key::section_name, section);
}

void SendRateusOpenPanel(EnumCallerNames eCallerName, const std::string& section) {
  SendRateus(EnumState::panel_open, key::caller_name, eCallerName, key::section_name, section);
}

void SendRateusOpenPanelAutoShow(EnumCallerNames eCallerName, const std::string& section) {
  SendRateus(EnumState::panel_open_auto, key::caller_name, eCallerName, key::section_name, section);
}

void SendRateusCancelPanel(const std::string& section, int /*duration*/) {
  // Reports directly instead of through SendRateus, so a cancelled panel leaves no line in the log
  // from here.
  Report(event::Rateus, key::state, EnumState::cancel, key::section_name, section);
}

void SendSignUpStartEvent(eUserSigningType provider) { SendSignUp(EnumState::start, provider); }
void SendSignUpSuccessEvent(eUserSigningType provider) { SendSignUp(EnumState::success, provider); }
void SendSignUpCancelEvent(eUserSigningType provider) { SendSignUp(EnumState::cancel, provider); }

void SendSignUpFailEvent(eUserSigningType provider, const OptionalText& error) {
  // Only a failure carries the error key, and it does so even without a text, as null.
  SendSignUp(EnumState::fail, provider, key::error, error);
}

}  // namespace resonel::ReportEvent::EngagementEvents

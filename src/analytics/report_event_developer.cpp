/*
 * Reports trouble and progress in matching the cloud account with the local data. Each function
 * sends one event whose keys are always present, since a missing text goes out as null and does
 * not shorten the list.
 */
#include "analytics/report_items.h"

namespace resonel::ReportEvent::DeveloperEvents {

void CloudAuthMismatchProvider(const OptionalText& authProviderName,
                               const OptionalText& localDataProviderName) {
  Report(event::CloudAuthMismatchProvider, key::auth_provider, authProviderName, key::local_data_provider,
         localDataProviderName);
}

void CloudAuthMismatchOnboardingState(const OptionalText& authProviderName,
                                      const OptionalText& localDataOnboardingState) {
  // The two values differ in kind: the account's provider is set beside the onboarding state of
  // the local data.
  Report(event::CloudAuthMismatchOnboardingState, key::auth_provider, authProviderName,
         key::local_data_onboarding_state, localDataOnboardingState);
}

void CloudCustomSyncError(const OptionalText& errormessage) {
  Report(event::CloudCustomSyncError, key::error, errormessage);
}

void CloudMerge(EnumState enumProcess, const OptionalText& errorMessage, const OptionalText& type) {
  // The type comes before the error here, the reverse of the parameter order; both are optional
  // texts, so a swap would still compile.
  Report(event::CloudMerge, key::event_name, enumProcess, key::type, type, key::error, errorMessage);
}

void CloudMergeAnonymous(EnumState enumProcess, const OptionalText& errorMessage) {
  Report(event::CloudMergeAnonymous, key::event_name, enumProcess, key::error, errorMessage);
}

}  // namespace resonel::ReportEvent::DeveloperEvents

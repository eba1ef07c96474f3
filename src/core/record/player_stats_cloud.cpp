/*
 * Appends steps to the onboarding log, passes them to the cloud and reports them to analytics. The
 * public overloads differ only in the properties they report: each goes through the same two
 * checks and sends its event only if the state was added. The log grows first, then the cloud gets
 * the entry, and the event comes last. The sign-in check here needs the running engine, as it asks
 * the authentication service for its current user.
 */
#include "analytics/report_event.h"
#include "cloud/cloud_manager.h"
#include "core/record/player_stats.h"
#include "engine/scene/engine.h"
#include "platform/backend/auth.h"

namespace resonel::inline Olvex::inline Common {

using ReportEvent::OnboardingEvents::SendCustomEvent;

// Concerns Google and Apple accounts only; an anonymous record gives false. A missing
// authentication service counts as nobody being signed in.
bool PlayerStats::ForceUserSigninOnAppStart() const {
  const auto* auth = Engine::Current().Find<platform::Auth>();
  return IsSignedWithMail() && !(auth && auth->CurrentUser());
}

bool PlayerStats::OnboardingHistoryStateAdd(eOnboardingState newState, bool allowUpdateIfOnboardingFinished,
                                            bool allowUpdateIfStateExists) {
  // The append comes before the event, so a refused state reports nothing and analytics does not
  // count a step twice when repeats are forbidden.
  const bool added = OnboardingHistoryStateAddNoAnalytics(newState, allowUpdateIfOnboardingFinished,
                                                          allowUpdateIfStateExists);
  if (added) SendCustomEvent(newState);
  return added;
}

bool PlayerStats::OnboardingHistoryStateAdd(eOnboardingState newState, const std::string& propName,
                                            double propDecValue, bool allowUpdateIfOnboardingFinished,
                                            bool allowUpdateIfStateExists) {
  const bool added = OnboardingHistoryStateAddNoAnalytics(newState, allowUpdateIfOnboardingFinished,
                                                          allowUpdateIfStateExists);
  if (added) SendCustomEvent(newState, propName, propDecValue);
  return added;
}

bool PlayerStats::OnboardingHistoryStateAdd(eOnboardingState newState, const std::string& propName,
                                            int propIntValue, bool allowUpdateIfOnboardingFinished,
                                            bool allowUpdateIfStateExists) {
  const bool added = OnboardingHistoryStateAddNoAnalytics(newState, allowUpdateIfOnboardingFinished,
                                                          allowUpdateIfStateExists);
  if (added) SendCustomEvent(newState, propName, propIntValue);
  return added;
}

bool PlayerStats::OnboardingHistoryStateAdd(eOnboardingState newState, const std::string& propStringName,
                                            const std::string& propStringValue,
                                            const std::string& propNameInt, int propIntValue,
                                            bool allowUpdateIfOnboardingFinished,
                                            bool allowUpdateIfStateExists) {
  const bool added = OnboardingHistoryStateAddNoAnalytics(newState, allowUpdateIfOnboardingFinished,
                                                          allowUpdateIfStateExists);
  if (added) SendCustomEvent(newState, propStringName, propStringValue, propNameInt, propIntValue);
  return added;
}

bool PlayerStats::OnboardingHistoryStateAdd(eOnboardingState newState, int duration,
                                            bool allowUpdateIfOnboardingFinished,
                                            bool allowUpdateIfStateExists) {
  // The int argument selects the overload with an integer property, which does the checks and the
  // reporting.
  return OnboardingHistoryStateAdd(newState, "duration", duration, allowUpdateIfOnboardingFinished,
                                   allowUpdateIfStateExists);
}

bool PlayerStats::OnboardingHistoryStateAddNoAnalytics(eOnboardingState newState,
                                                       bool allowUpdateIfOnboardingFinished,
                                                       bool allowUpdateIfStateExists) {
  // Checked before the append, so the state that completes the onboarding is itself still logged;
  // with the switch off, the next one is refused.
  if (!allowUpdateIfOnboardingFinished && IsOnboardingFinished()) return false;
  // Looks through the whole log, not just its last entry: with PlayStart followed by PlayPause, a
  // second PlayStart is refused.
  if (!allowUpdateIfStateExists && LoggedAny({newState})) return false;
  OnboardingHistoryStateAddImpl(newState);
  return true;
}

void PlayerStats::OnboardingHistoryStateAddImpl(eOnboardingState newState) {
  // Must come before the upload, which takes the entry's index from the new size.
  OnboardingHistory.push_back(newState);
  // Without a cloud manager the state stays in the local log, and the caller still reports it as
  // added.
  if (!CloudManager::Instance) return;
  // The index counts from zero and the state goes as its number in text: PlayFinish as the third
  // entry is sent as 2 and "34".
  CloudManager::Instance->InsertOnboardingHistoryRecord(static_cast<int>(OnboardingHistory.size()) - 1,
                                                        std::to_string(static_cast<int>(newState)));
}

}  // namespace resonel::inline Olvex::inline Common

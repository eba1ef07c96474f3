/*
 * User actions reach OnboardingHistoryStateAdd by three ways: first interactions, sign-ups and the
 * two configured states. They differ in the update flags and in the details they pass. Each looks
 * up the player's stats through FindStats at that moment and drops the action when there is no
 * record.
 */
#include "screens/navigation/onboarding_manager.h"

#include "analytics/analytics_manager.h"
#include "analytics/analytics_names.h"
#include "core/helpers/global_properties.h"
#include "core/state/game_state.h"

namespace resonel {
namespace {

// Null while there is no record.
PlayerStats* FindStats() {
  const auto& record = GameState::Instance->PlayerData;
  return record ? &record->playerStats : nullptr;
}

void RecordSignUp(PlayerStats& stats, eOnboardingState state) {
  // The duration is cut to a whole number, 12.9 to 12. Both flags are true, so a sign-up may still
  // be entered after the onboarding has finished, or when its state is already there.
  stats.OnboardingHistoryStateAdd(state, /*duration=*/static_cast<int>(static_cast<float>(Time::Real())),
                                  /*allowUpdateIfOnboardingFinished=*/true,
                                  /*allowUpdateIfStateExists=*/true);
  AnalyticsManager::Instance->UpdateUser();
}

}  // namespace

void OnboardingManager::OnEnable() {
  auto& interaction = GameState::OnboardingFirstInteraction;
  // With both flags on, one raise of the event runs both handlers and so records two states.
  if (_useFirstInteractionListener) interaction.Add(*this, &OnboardingManager::OnboardingFirstInteraction);
  if (_useSceneFirstInteractionListener) {
    interaction.Add(*this, &OnboardingManager::OnboardingHomeSceneFirstInteraction);
  }
}

void OnboardingManager::OnDisable() { GameState::OnboardingFirstInteraction.Remove(*this); }

void OnboardingManager::OnFirstFrame() {
  if (_useFirstInteractionListener || _useSceneFirstInteractionListener) {
    // With both listeners off this stays 0, and a direct call then counts its time from the start
    // of the app.
    _realtimeSinceAppStartWhenSceneStart = GlobalProperties::RealtimeSinceAppStartInt();
  }
}

void OnboardingManager::OnboardingFirstInteraction(const std::string& actionName) {
  RecordInteraction(eOnboardingState::FirstInteraction, actionName);
}

void OnboardingManager::OnboardingHomeSceneFirstInteraction(const std::string& actionName) {
  RecordInteraction(eOnboardingState::SceneHomeFirstInteraction, actionName);
}

void OnboardingManager::RecordInteraction(eOnboardingState state, const std::string& actionName) const {
  PlayerStats* stats = FindStats();
  if (!stats) return;
  // If the scene started 40 seconds into the run and the user acts at 47, 7 is recorded.
  const int seconds = GlobalProperties::RealtimeSinceAppStartInt() - _realtimeSinceAppStartWhenSceneStart;
  stats->OnboardingHistoryStateAdd(state, AnalyticsParameterNames::caller_name, actionName,
                                   AnalyticsParameterNames::time_since_scene_start, seconds,
                                   /*allowUpdateIfOnboardingFinished=*/false,
                                   /*allowUpdateIfStateExists=*/false);
}

void OnboardingManager::OnSignUpAnonymous() {
  PlayerStats* stats = FindStats();
  // An anonymous sign-up is ignored after a sign-up of either kind. OnSignUp has no such check, so
  // a full sign-up can follow an anonymous one.
  if (!stats || stats->IsOnboardingSigned() || stats->IsOnboardingSignedAnonymously()) return;
  RecordSignUp(*stats, eOnboardingState::SignUpAnonymous);
}

void OnboardingManager::OnSignUp() {
  if (PlayerStats* stats = FindStats()) RecordSignUp(*stats, eOnboardingState::SignUp);
}

void OnboardingManager::SendOnboardingAnalyticsEvent() { RecordConfigured(_eOnboardingState); }

void OnboardingManager::SendLockedOnboardingAnalyticsEvent() { RecordConfigured(_eLockedOnboardingState); }

void OnboardingManager::RecordConfigured(eOnboardingState state) const {
  if (PlayerStats* stats = FindStats()) {
    stats->OnboardingHistoryStateAdd(state, _allowUpdateIfOnboardingFinished, _allowUpdateIfStateExists);
  }
}

}  // namespace resonel

/*
 * Makes the sleep-mode control available when the component is enabled and again on each
 * OnInitializeCloud, and reports taps to the onboarding recorder. Without player data Initialize
 * changes nothing, so after an early enable the cloud event has to finish the job.
 */
#include "screens/widgets/locked_behaviour_sleep_mode.h"

#include "cloud/cloud_manager.h"
#include "core/state/game_state.h"
#include "core/state/player.h"
#include "engine/scene/object.h"
#include "engine/ui/control.h"
#include "engine/ui/group.h"
#include "screens/navigation/onboarding_manager.h"

namespace resonel {

void LockedBehaviourSleepMode::Initialize() {
  if (!GameState::Instance->PlayerData) return;
  if (sleepModeSwitch) sleepModeSwitch->SetEnabled(true);
  OnBedforeInit.Raise();
  if (canvas_group_) canvas_group_->SetAlpha(1);
  // Whatever a listener did, the control ends up available.
  if (sleepModeSwitch) sleepModeSwitch->SetEnabled(true);
}

void LockedBehaviourSleepMode::OnPointerUp(const ui::Pointer&) {
  // A drag is not a tap; reading the flag also resets it for the next press.
  if (std::exchange(moveDetected, false)) return;
  OnboardingManager* recorder = object().Get<OnboardingManager>();
  if (!recorder) return;
  if (player::Stats().IsOnboardingFinished()) {
    recorder->SendOnboardingAnalyticsEvent();
  } else {
    recorder->SendLockedOnboardingAnalyticsEvent();
  }
}

void LockedBehaviourSleepMode::OnCreate() { canvas_group_ = object().Get<ui::Group>(); }

void LockedBehaviourSleepMode::OnEnable() {
  CloudManager::Instance->OnInitializeCloud.Add(*this, &LockedBehaviourSleepMode::RefreshFeatures);
  Initialize();
}

void LockedBehaviourSleepMode::OnDisable() {
  // The cloud manager may already be gone when this is disabled, for example at shutdown.
  if (CloudManager::Instance) CloudManager::Instance->OnInitializeCloud.Remove(*this);
}

}  // namespace resonel

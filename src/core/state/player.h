#pragma once

#include <cmath>

#include "core/state/game_state.h"

// Shorthands for what the scenes do with the player's statistics. They need a record, and the cloud replaces
// that as a whole: keep no reference across frames.
namespace resonel::player {

inline PlayerStats& Stats() { return GameState::Instance->PlayerData->playerStats; }

inline int WholeSeconds(double seconds) { return static_cast<int>(std::floor(seconds)); }

// Each step is logged once, and only while the onboarding lasts. True when it was new.
inline bool AddStep(eOnboardingState step) {
  return Stats().OnboardingHistoryStateAdd(step, /*allowUpdateIfOnboardingFinished=*/false,
                                           /*allowUpdateIfStateExists=*/false);
}

inline bool AddStep(eOnboardingState step, const std::string& name, int value) {
  return Stats().OnboardingHistoryStateAdd(step, name, value, /*allowUpdateIfOnboardingFinished=*/false,
                                           /*allowUpdateIfStateExists=*/false);
}

inline bool AddTimedStep(eOnboardingState step, double seconds) {
  return AddStep(step, "duration", WholeSeconds(seconds));
}

// Logged once, even if the onboarding has finished meanwhile.
inline bool AddClosingStep(eOnboardingState step) {
  return Stats().OnboardingHistoryStateAdd(step, /*allowUpdateIfOnboardingFinished=*/true,
                                           /*allowUpdateIfStateExists=*/false);
}

}  // namespace resonel::player

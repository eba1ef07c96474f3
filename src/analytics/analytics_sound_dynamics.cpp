/*
 * Compares the sound pace at the pointer's entry with the slider at its exit, and on a change
 * sends an event and adds to the onboarding history.
 */
#include "analytics/analytics_sound_dynamics.h"

#include "analytics/analytics_names.h"
#include "analytics/report_event.h"
#include "analytics/slider_percent.h"
#include "core/state/game_state.h"
#include "engine/scene/object.h"
#include "engine/ui/slider.h"

namespace resonel {

void AnalyticsSoundDynamics::OnPointerEnter(const ui::Pointer&) {
  // The starting value comes from the game state, not from the slider.
  _oldVal = SliderPercent(GameState::Instance->Intensity);
}

void AnalyticsSoundDynamics::OnPointerLeave(const ui::Pointer&) {
  const Ref<ui::Slider> slider = object().Get<ui::Slider>();
  const int pace = SliderPercent(slider->value());
  // Both sides are whole percentages, so a move too small to change the percentage is not
  // reported.
  if (pace == _oldVal) return;
  ReportEvent::UserEvents::SendSoundPaceEdit(pace);
  GameState::Instance->PlayerData->playerStats.OnboardingHistoryStateAdd(
      eOnboardingState::ScenePlaySoundPaceEdited, AnalyticsParameterNames::value, pace,
      /*allowUpdateIfOnboardingFinished=*/false, /*allowUpdateIfStateExists=*/false);
}

}  // namespace resonel

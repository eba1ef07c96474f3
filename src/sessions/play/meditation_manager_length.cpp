/*
 * Changes the session length while plus or minus is held and when it is let go. Each frame first
 * runs down a short delay, then steps at a fixed interval; the release tells a tap from a hold by
 * whether the step has grown. Both paths go through SetLength, which clamps the value and stores
 * it in GameState, before the labels and the tilt manager's countdown are refreshed from
 * sessionTime.
 */
#include "core/helpers/global_methodes.h"
#include "core/state/player.h"
#include "engine/scene/time.h"
#include "engine/ui/group.h"
#include "engine/ui/label.h"
#include "sessions/play/meditation_manager.h"
#include "sessions/play/tilt_manager.h"

namespace resonel {
namespace {

constexpr float kMinute = 60;
constexpr float kRepeatInterval = 0.1f;

float MinuteBelow(float seconds) { return std::floor(seconds / kMinute) * kMinute; }

}  // namespace

void MeditationManager::OnFrame() {
  if (increase == 0) return;
  if (timerTimeIncreaseDecrease > 0) {
    timerTimeIncreaseDecrease -= Time::Step();
  } else if (timerTimeToChangeSessionValue <= kRepeatInterval) {
    timerTimeToChangeSessionValue += Time::Step();
  } else {
    timerTimeToChangeSessionValue = 0;
    RepeatLengthStep();
  }
}

// An odd length is first brought to a whole minute; after that each step is a minute longer than the last.
void MeditationManager::RepeatLengthStep() {
  // Within the limits, a held plus goes from 10:00 to 11, 13, 16 and 20 minutes; from 10:30 its
  // first step only reaches 11:00.
  float whole = MinuteBelow(sessionTime);
  if (whole == sessionTime) {
    minutesToUpdate += increase;
  } else if (increase > 0) {
    whole += kMinute;
  }
  SetLength(whole + minutesToUpdate * kMinute);
  ResetMenuObjectsAfterDurationChange();
}

void MeditationManager::ReleaseLengthButton(int direction) {
  increase = 0;
  timerTimeIncreaseDecrease = counterDelay;
  const bool tapped = std::exchange(minutesToUpdate, 0) == 0;
  if (tapped) SetLength(MinuteBelow(sessionTime) + direction * kMinute);
  // The step records MeditationTimer, so a tap's new length has to be stored first.
  player::AddStep(
      tapped ? eOnboardingState::ScenePlayDurationEdited : eOnboardingState::ScenePlayDurationEditedAuto,
      "value", GameState::Instance->MeditationTimer);
  ResetMenuObjectsAfterDurationChange();
}

void MeditationManager::SetLength(float seconds) {
  sessionTime = std::clamp(seconds, kShortestLength, kLongestLength);
  GameState::Instance->MeditationTimer = std::lrint(sessionTime);
}

void MeditationManager::ResetMenuObjectsAfterDurationChange() {
  textTimer->SetText(GlobalMethodes::TimeInSecondsToTimeFormatStringMinimal(sessionTime));
  textMinutesSession->SetText(GlobalMethodes::TimeInSecondsToTimeFormatStringNoSeconds(sessionTime));
  // This panel may still be hidden, hence the search through inactive objects.
  panelTimeCenter->object().GetBelow<ui::Label>(Inactive::Include)->SetText(textTimer->text());
  _tiltManager->counterDownTime = sessionTime;
}

}  // namespace resonel

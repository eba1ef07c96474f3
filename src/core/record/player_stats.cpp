/*
 * Answers how far the player has come by searching the onboarding log, and sets the review stamps.
 * The questions about the log go through one membership test, so neither order nor repeats matter
 * to them. Only the current state depends on position.
 */
#include "core/record/player_stats.h"

#include <algorithm>

namespace resonel::inline Olvex::inline Common {

using enum eOnboardingState;

void PlayerStats::oReviewSubmissionTimeUpdate() {
  oReviewSubmissionTime = Stamp::Placeholder();
  oTimeStampUpdate();
}

void PlayerStats::oReviewPopupLastShownUpdate() {
  oReviewPopupLastShown = Stamp::Placeholder();
  oTimeStampUpdate();
}

// True if at least one of the states is in the log; an empty log gives false.
bool PlayerStats::LoggedAny(std::initializer_list<eOnboardingState> states) const {
  return std::ranges::find_first_of(OnboardingHistory, states) != OnboardingHistory.end();
}

bool PlayerStats::IsOnboardingStarted() const { return LoggedAny({FirstInteraction}); }

bool PlayerStats::IsOnboardingAboutStarted() const { return LoggedAny({About1}); }

bool PlayerStats::IsOnboardingAboutComplete() const { return LoggedAny({AboutComplete}); }

bool PlayerStats::IsOnboardingHomeSceneFirstInteractionPerformed() const {
  return LoggedAny({SceneHomeFirstInteraction});
}

bool PlayerStats::IsOnboardingSigned() const { return LoggedAny({SignUp}); }

// A later SignUp ends this, although SignUpAnonymous stays in the log.
bool PlayerStats::IsOnboardingSignedAnonymously() const {
  return LoggedAny({SignUpAnonymous}) && !IsOnboardingSigned();
}

bool PlayerStats::IsOnboardingHasFinishSession() const { return LoggedAny({PlayFinish}); }

bool PlayerStats::IsOnboardingHasFinishValidSession() const {
  return LoggedAny({PlayFinish, PlayPrematureFinish, PlayReplayFinish, PlayReplayCancel});
}

// SignUpAnonymous, PlayReplayCancel and SceneFinishShow together are enough, in whatever order;
// without one of them it is false. FinishedAsOldUser suffices alone.
bool PlayerStats::IsOnboardingFinished() const {
  return (LoggedAny({SignUpAnonymous, SignUp}) && LoggedAny({SceneFinishCloseClicked, SceneFinishShow}) &&
          IsOnboardingHasFinishValidSession()) ||
         LoggedAny({FinishedAsOldUser});
}

// The state logged last, which need not be the furthest step or the highest number.
eOnboardingState PlayerStats::EnumCurrentOnboardingState() const {
  return OnboardingHistory.empty() ? Empty : OnboardingHistory.back();
}

}  // namespace resonel::inline Olvex::inline Common

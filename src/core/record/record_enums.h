#pragma once

// These are stored by number, on the device and in the cloud: never renumber a member.

namespace resonel::inline Olvex::inline Common {

enum class eHistoryType { Meditation, Sleep, Mantra };

enum class eUserSigningType { FirstTimeUser, Unsigned, Anonymous, Google, Apple };

// The A/B experiment of the virtue subtitles.
enum class eExperiments { Empty = -1, ZenSubtitleVirtue, StandardSubtitleVirtue };

// The steps of the onboarding funnel.
enum class eOnboardingState {
  Unknown = 0,
  Empty = 1,
  FirstInteraction = 2,
  SceneWelcome = 3,
  About1 = 4,
  About2 = 5,
  About3 = 6,
  AboutSkip = 7,
  AboutComplete = 8,
  ScenePlayDurationEditedAuto = 14,
  SceneHomeFirstInteraction = 15,
  PlayReplayCancel = 17,
  SceneFinishCloseClicked = 18,
  ScenePlayBackClicked = 19,
  SceneHomeInfoAutosuggestion = 20,
  SceneHome = 21,
  SceneHomeChakraEdited = 22,
  SceneHomeVirtueEdited = 23,
  SceneHomeInfoChakra = 24,
  SceneHomeInfoVirtues = 25,
  ScenePlay = 26,
  ScenePlayDurationEdited = 27,
  ScenePlaySoundPaceEdited = 28,
  ScenePlayWooshEdited = 29,
  ScenePlaySleepModeClick = 30,
  PlayStart = 31,
  PlayPause = 32,
  PlayContinue = 33,
  PlayFinish = 34,
  PlayCancel = 35,
  PlayReplay = 36,
  PlayPrematureFinish = 37,
  PlayReplayFinish = 38,
  PlayGoesInBackground = 39,
  SignUpAnonymous = 40,
  PlayGoesInForeground = 41,
  SignUp = 42,
  RateUs = 47,
  FinishedAsOldUser = 49,
  SceneFinishShow = 50,
};

}  // namespace resonel::inline Olvex::inline Common

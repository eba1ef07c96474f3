#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/helpers/global_enums.h"
#include "core/record/record_enums.h"
#include "core/state/new_app_version.h"
#include "platform/calendar/date_time.h"

namespace resonel {

// The plain values of GameState, as every run begins with them.
struct RunValues {
  // The bounds of MeditationTimer, which the session panel's buttons and the settings store's reading keep.
  static constexpr int kShortestMeditation = 60, kLongestMeditation = 6 * 3600;

  // ---- Kept in the settings store

  // 1 where selected, by eChakraNames and by eVirtues: the heart, and Health.
  std::array<int, 7> Chakras{0, 0, 0, 1, 0, 0, 0};
  std::array<int, 12> Virtues{1};
  eExperiments eExperiment = eExperiments::Empty;
  int ReviewType = 0;         // which review flow the rate-us prompt uses
  int MeditationTimer = 120;  // the session's length in seconds
  float Intensity = 0.5f;     // the pace of the gems
  bool WooshSoundOn = false;
  bool SleepMode = false;
  int SleepPopupShownCounter = 0;
  DateTime DateLastSignUpOnWelcomeExitShow;

  // ---- From the backend

  std::string Aphorism;  // today's quote
  std::string CustomWelcomeMessage;
  resonel::NewAppVersion NewAppVersion;
  std::map<std::string, std::string> RemoteConfigValues;

  // ---- For this run only

  // Set once GameState::OnInitialized has been raised, for a scene that was not there to hear it.
  struct StartUp {
    bool new_cloud_user;
  };
  std::optional<StartUp> start_up;

  float WooshSoundVolume = 0.5f;
  bool IsSleepPopupShownThisSession = false;
  bool IsUsePhonesShown = false;
  bool IsNotificationsDismissed = false;
  // The home page, and with it the kind of session: 0 deep sleep, 1 virtues, 2 chakras, 3 affirmation.
  int SceneHomeScrollIndex = -1;
  GlobalEnums::eScreenType EnumScreenType = GlobalEnums::eScreenType::SceneSplashscreen;
  int pauseRealtimeSinceAppStart = 0;

  // ---- Not in use

  std::vector<int> Programs;
  float MeditationTime = 0;
  int SceneWelcomeScrollIndex = 0;
  bool StartMenuWithMoveLeft = false;
  std::string DateLastRateShow;
};

}  // namespace resonel

/*
 * Copies settings and selections between the game state and the settings store. Most loads pass
 * the present value as the fallback, so a key that was never stored leaves its field as it is.
 * InitializeGameState therefore has to run before a load, not after it.
 */
#include <algorithm>
#include <span>

#include "core/state/game_state.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "platform/settings/settings.h"

namespace resonel {
namespace {

using platform::Settings;

// These names are the stored format: after a rename, values saved under the old name are no longer
// found.
constexpr char kSignUpShownKey[] = "DateLastSignUpOnWelcomeExitShow";
constexpr char kSleepPopupKey[] = "SleepPopupShownCounter";
constexpr char kExperimentKey[] = "eExperiment";
constexpr char kTimerKey[] = "MeditationTimer";
constexpr char kIntensityKey[] = "Intensity";
constexpr char kReviewTypeKey[] = "ReviewType";
constexpr char kWooshKey[] = "WooshSoundOn";
constexpr char kSleepModeKey[] = "SleepMode";
constexpr char kChakrasKey[] = "Chakras";
constexpr char kVirtuesKey[] = "Virtues";

// Each element gets a key of its own, the prefix and its index: Chakras0, Chakras1 and so on.
void SaveSelection(Settings& settings, const char* key, std::span<const int> selection) {
  for (size_t i = 0; i < selection.size(); ++i) settings.SetInt(key + std::to_string(i), selection[i]);
}

void LoadSelection(const Settings& settings, const char* key, std::span<int> selection) {
  for (size_t i = 0; i < selection.size(); ++i) {
    // A missing key keeps the present element, and a negative number becomes 0, so a stored -1
    // loads as 0.
    selection[i] = std::max(0, settings.GetInt(key + std::to_string(i), selection[i]));
  }
}

}  // namespace

void GameState::SavePlayerPrefs() const {
  Log::Info("GameState/SavePlayerPrefs");
  Settings& settings = Service<Settings>();
  settings.SetString(kSignUpShownKey, DateLastSignUpOnWelcomeExitShow.ToString());
  settings.SetInt(kSleepPopupKey, SleepPopupShownCounter);
  // Stored as a number, so renumbering eExperiments would change the meaning of values already
  // saved.
  settings.SetInt(kExperimentKey, static_cast<int>(eExperiment));
  settings.SetInt(kTimerKey, MeditationTimer);
  settings.SetFloat(kIntensityKey, Intensity);
  settings.SetInt(kReviewTypeKey, ReviewType);
  settings.SetInt(kWooshKey, WooshSoundOn);
  settings.SetInt(kSleepModeKey, SleepMode);
  SaveSelection(settings, kChakrasKey, Chakras);
  SaveSelection(settings, kVirtuesKey, Virtues);
  settings.Save();
}

void GameState::LoadPlayerPrefs() {
  Log::Info("GameState/LoadPlayerPrefs start");
  const Settings& settings = Service<Settings>();
  // Text that does not parse becomes DateTime::Min, and the counter below falls back to 0, not to
  // its present value.
  DateLastSignUpOnWelcomeExitShow =
      DateTime::Parse(settings.GetString(kSignUpShownKey, "")).value_or(DateTime::Min());
  SleepPopupShownCounter = settings.GetInt(kSleepPopupKey, 0);
  eExperiment = static_cast<eExperiments>(settings.GetInt(kExperimentKey, static_cast<int>(eExperiment)));
  // The clamp brings a stored length outside the limits to the nearer one, which matters when the
  // limits change between versions.
  MeditationTimer =
      std::clamp(settings.GetInt(kTimerKey, MeditationTimer), kShortestMeditation, kLongestMeditation);
  Intensity = settings.GetFloat(kIntensityKey, Intensity);
  ReviewType = settings.GetInt(kReviewTypeKey, ReviewType);
  // Written as 0 or 1, and only 1 reads as on: a stored 2 would give false.
  WooshSoundOn = settings.GetInt(kWooshKey, WooshSoundOn) == 1;
  SleepMode = settings.GetInt(kSleepModeKey, SleepMode) == 1;
  LoadPlayerPrefsSounds();
}

void GameState::LoadPlayerPrefsSounds() {
  const Settings& settings = Service<Settings>();
  LoadSelection(settings, kChakrasKey, Chakras);
  LoadSelection(settings, kVirtuesKey, Virtues);
}

// Empties the store alone. The fields in memory keep their values, and the next SavePlayerPrefs
// writes them back.
void GameState::DeletePlayerPrefs() {
  Settings& settings = Service<Settings>();
  settings.DeleteAll();
  settings.Save();
}

}  // namespace resonel

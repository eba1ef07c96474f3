#pragma once

#include <gmock/gmock.h>

#include "core/state/game_state.h"
#include "sessions/play/meditation_manager.h"
#include "sessions/play/tilt_manager.h"
#include "support/driver.h"

namespace resonel {

// The whole app after its start-up, one step away from the play scene. An error that the test has not taken
// from the log fails it.
class SessionTest : public testing::Test {
 protected:
  using Type = GlobalEnums::eSoundSessionType;

  SessionTest();
  // Starts the app as shipped, or as these options say, and runs no frame yet.
  explicit SessionTest(DriverOptions options) : app(std::move(options)) {}
  ~SessionTest() override;

  void FinishOnboarding();
  // Opens the play scene, and waits for its Play button.
  void Open(Type type = Type::chakra);
  // The same once a switch to the play scene is under way.
  void ArriveAtPlay();
  // Presses Play, and waits until the session has run for this long.
  void PlayFor(double seconds);
  void WaitForSessionTime(double seconds);
  // Pauses with a tap, and waits for the panel.
  void Pause();
  void WaitForControl(const std::string& name, double limit_seconds = 30);

  static GameState& state() { return *GameState::Instance; }
  static PlayerStats& stats() { return state().PlayerData->playerStats; }
  static TiltManager& controller();
  static MeditationManager& panel() { return *controller()._meditationManager; }
  // The lengths of the history's entries.
  static std::vector<int> HistoryLengths();
  // The items of the events of this name since the last call, or since the driver's TakeEvents.
  std::vector<std::string> TakeEvents(std::string_view name);

  Driver app;
};

}  // namespace resonel

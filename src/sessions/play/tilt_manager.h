#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/helpers/global_enums.h"
#include "engine/audio/clip.h"
#include "screens/navigation/component_extended.h"

namespace resonel {

namespace audio {
class Source;
}
namespace physics {
class RigidBody;
}
namespace ui {
class Button;
class Label;
class Slider;
class Switch;
}  // namespace ui
inline namespace Olvex {
inline namespace Common {
struct HistoryRecord;
class MeditationManager;
}  // namespace Common
}  // namespace Olvex
class Spawner;

// The play scene's controller, on the bowl. It runs the session's clock, gives each hit its tone, and stores
// the time meditated. The orders come from the MeditationManager.
class TiltManager final : public ComponentExtended {
 public:
  // The tones of one chakra: first the small ones, then the regular, then the strong.
  struct ArrayOfSounds {
    int index = 0;  // an eChakraNames
    std::vector<audio::Clip> arrayAudioClip;

    // Whether this chakra sounds in the present session.
    bool Active() const;
  };

  // A session of fewer seconds is not stored.
  static constexpr double kShortestSession = 20;

  // ---- Set by the scene

  float forceKoeficient = 8;  // of the nudge that wakes the bowl
  audio::Clip audioStartBell, audioEndBell;
  Ref<ui::Button> _buttonContinue;  // of the ways-to-use panel
  std::vector<ArrayOfSounds> arrayOfSoundsIntuitive;
  std::vector<audio::Clip> arrayOfSoundsHealth, arrayOfSoundsRest;
  Ref<MeditationManager> _meditationManager;
  Ref<Spawner> spawner;
  Ref<ui::Label> scoreText;  // the count-down
  Ref<ui::Slider> sliderIntensity;
  Ref<ui::Switch> wooshToggle, sleepModeToggle;

  // ---- The session

  // Seconds run and seconds left. In single precision six hours would end minutes early.
  double meditationTimer = 0;
  double counterDownTime = 0;
  int sessionsPlayedCounter = 0;  // that ran to their end in this visit of the scene
  bool historySaved = false;      // the session is stored for good
  int meditationSaved = 0;        // seconds of it that trips to the background have stored
  bool PauseClicked = false;      // taken up by the next frame

  // Rings the start bell and begins a second later; false replays.
  void Play(bool play);
  void Continue();
  // While the scene fades out, neither a late gem nor a trip to the background belongs to the session.
  void Close() { closed_ = true; }

  // Stores what is not yet stored of the session, as part of the latest entry if that ended a short while
  // ago.
  void SaveSessionInHistory(bool isAppInBackground, bool cancelMeditationMinLimit);
  // Stores seconds of a session: as part of the latest entry that this run has made, where that ended a short
  // while before they began, or where the session has already stored a part of itself; else as an entry of
  // their own. Gives the entry's key.
  static std::string StoreInHistory(const HistoryRecord& part, bool stored_in_part);

  void SendAnalyticsStartSoundSession() const;
  void SendAnalyticsCancelSoundSession() const;
  void SendAnalyticsBackgroundSoundSession() const;

  // ---- The settings' controls

  void OnInitialize() { InitializeUI(); }
  void OnInitialize(bool /*isInitialized*/) { InitializeUI(); }
  void ResetSleepToggle();

  // ---- The bowl's voice

  // Sounds the gem that has hit the bowl.
  void OnHit(Object& other);
  // No clip, and an error in the log, when the list is too short.
  audio::Clip GetRandomAudioForSleep(int soundLevel) const;

 private:
  static constexpr float timerCheckMeditationRate = 1;
  static constexpr int kNoChakra = -1;
  static constexpr float kStickyChakraSeconds = 1.25f;

  using Completion = std::function<void(bool)>;
  using SoundSetting = std::optional<std::vector<std::string>>;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnAppPause(bool paused) override;

  static SoundSetting CalculateSetup();
  Routine Intro(Completion completion);
  void ShowWaysToUse(Completion completion);
  void NudgeBowl();
  Routine HandlePlay();
  Routine HandleReplay();
  void StartRunning();
  void SetSpawning(bool on);
  void PauseSession();
  void Tick();
  void EndSession();
  void RecordFinish();
  void ShowPopup();
  void ShowPopupOnPause();
  void GoToBackground();
  void ReturnToForeground();

  void InitializeUI();
  void OnIntensityChanged(float value);
  void OnWooshChanged(bool on);
  void OnSleepModeChanged(bool on);

  void AgeStickyChakra();
  audio::Clip ChooseChakraTone(int level);
  audio::Clip GetRandomAudioForChakra(const ArrayOfSounds& chakra, int level) const;
  void Ring(const audio::Clip& clip, int level);

  double timerCheckMeditation = 0;  // in a float, sixty sixtieths fall short of one
  Ref<physics::RigidBody> rigidbody;
  bool gameStoped = true;   // no session is running
  bool gamePaused = false;  // because the user has paused it
  bool closed_ = false;
  Ref<audio::Source> audioSourceHuman, audioSourceBowlsStrong;
  GlobalEnums::eSoundSessionType _eSoundSessionType = GlobalEnums::eSoundSessionType::sleep;
  SoundSetting _setup;
  // Keeps small hits that follow each other quickly in one voice.
  int tempChakraIndexForSmallHits = kNoChakra;
  float tempChakraIndexTimer = kStickyChakraSeconds;
  int _timeInBackground = 0;
  double _realtimeWhenAppGoesInBackground = 0;
};

}  // namespace resonel

#pragma once

#include <vector>

#include "engine/audio/clip.h"
#include "engine/audio/snapshot.h"
#include "engine/audio/source.h"
#include "engine/scene/component.h"

namespace resonel {

namespace audio {
class Mixer;
}

// The app's one audio service: the interface sounds, the pools on which the bowls ring, and the fades that
// take a meditation's sounds out and bring them back.
class SoundManager final : public Component {
 public:
  using Pool = std::vector<Ref<audio::Source>>;

  // The places in AudioMixerSnapshots.
  enum Mix { kNormal, kAllMuted, kInterfaceMuted, kMeditationMuted, kMixCount };

  static inline Ref<SoundManager> Instance;

  Pool audioSourceSFXList;
  Pool audioSourceSFXWeakList;
  std::array<audio::Snapshot, kMixCount> AudioMixerSnapshots;
  Ref<audio::Mixer> masterMixer;
  audio::Group mixerGroupSFXWeak, mixerGroupSFX;
  Ref<audio::Source> audioSourceSFXStrong, audioSourceSFX, audioSourceSFXWeak, audioSourceHuman,
      audioSourceUI;
  audio::Clip audioInfoBellsLong, audioSwipe1, audioWarningEasy, audioWarningHard, audioButtonOn,
      audioInfoShort, audioButtonGong, audioButtonBell, audioButtonPing;

  // ---- Interface sounds. They may overlap; each returns its length in seconds.

  float PlayAudioButtonPing() { return PlayInterfaceSound(audioButtonPing); }
  float PlayAudioButtonBell() { return PlayInterfaceSound(audioButtonBell); }
  float PlayAudioInfoBellsLong() { return PlayInterfaceSound(audioInfoBellsLong); }
  float PlayAudioWarningEasy() { return PlayInterfaceSound(audioWarningEasy); }
  float PlayAudioWarningHard() { return PlayInterfaceSound(audioWarningHard); }
  float PlayAudioButtonOn() { return PlayInterfaceSound(audioButtonOn); }
  float PlayAudioInfoShort() { return PlayInterfaceSound(audioInfoShort); }
  float PlayAudioButtonGong() { return PlayInterfaceSound(audioButtonGong); }
  float PlayAudioSwipe1() { return PlayInterfaceSound(audioSwipe1); }

  // ---- Effects

  // On an idle source of the pool, which grows when there is none.
  void PlaySFXOnSeparateAudioSource(const audio::Clip& clip);
  void PlaySFXWeakOnSeparateAudioSource(const audio::Clip& clip);
  // On a new source that is never reused or removed.
  void PlaySFXLowVolume(const audio::Clip& clip);
  // Beside what the strong source rings already.
  void PlaySFXStrong(const audio::Clip& clip);

  // ---- Fades of the meditation sounds, in seconds. A newer one always replaces the one under way.

  void MuteMeditationSoundsSlowly(float duration, float delay);
  void UnMuteAllSoundsButQuitMeditationFirst(float duration);
  void UnMuteAllSounds(float duration);
  // The start and the end of a scene switch.
  void MuteSoundsOnSceneExitStart();
  void MuteSoundsOnSceneExitEnd();

  // ---- Stopping

  void StopMeditationSounds();
  void StopAllSounds();
  void StopAllNonSFXSounds();
  void StopMasterWithFade(float fade);
  Routine MuteAllSounds();
  Routine MuteAllUISounds();

 private:
  void OnCreate() override;

  float PlayInterfaceSound(const audio::Clip& clip);
  void PlayPooled(Pool& pool, audio::Group group, const audio::Clip& clip);
  audio::Source& AddSource(audio::Group group);
  void TransitionTo(Mix mix, float seconds);
  void ReplaceFade(Routine fade);
  Routine MuteMeditationSounds(float transition, float delay);
  Routine MuteMeditationSoundsThenUnmuteAll(float transition);
  std::vector<Ref<audio::Source>> MeditationSources() const;
  // Stops the sources that a fade is taking out one by one, and gives them their volume back.
  void EndFadingOut();
  // The same for one source, before a new sound starts on it, which the fade is not meant for.
  void TakeFromFade(audio::Source& source);

  struct FadingOut {
    Ref<audio::Source> source;
    float volume;  // as it was heard when the fade began
  };
  RoutineHandle meditation_fade_;
  std::vector<FadingOut> fading_out_;
};

}  // namespace resonel

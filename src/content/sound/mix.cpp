/*
 * Provides the template that sets up a SoundManager with its mixer, sources and interface clips.
 * When the template's function runs, it adds the manager to the given object, and three helpers
 * then fill in its fields. The sources are added to that same object, each with its output set to
 * a different mixer group.
 */
#include "content/sound/mix.h"

#include "content/sound/sound_bank.h"
#include "engine/audio/mixer.h"
#include "sessions/audio/sound_manager.h"

namespace resonel::content {
namespace {

audio::Source& AddSource(Object& object, audio::Group group) {
  audio::Source& source = object.Add<audio::Source>();
  source.output = group;
  return source;
}

void SetUpMixer(SoundManager& sounds) {
  sounds.masterMixer = Engine::Current().Use<audio::Mixer>();
  sounds.mixerGroupSFX = kRegularGroup;
  sounds.mixerGroupSFXWeak = kWeakGroup;

  // The balance is in the clips themselves, so the normal mix has every fader at 0 dB.
  const audio::Snapshot normal;
  // Mutes five groups and leaves kInterfaceGroup out, so buttons and warnings can still be heard.
  const audio::Snapshot no_meditation =
      normal.Muting({kWeakGroup, kRegularGroup, kStrongGroup, kVoiceGroup, kWhooshGroup});
  sounds.AudioMixerSnapshots[SoundManager::kNormal] = normal;
  // Starts from no_meditation and adds the interface, so a group added to the list above is muted
  // in both snapshots.
  sounds.AudioMixerSnapshots[SoundManager::kAllMuted] = no_meditation.Muting({kInterfaceGroup});
  sounds.AudioMixerSnapshots[SoundManager::kInterfaceMuted] = normal.Muting({kInterfaceGroup});
  sounds.AudioMixerSnapshots[SoundManager::kMeditationMuted] = no_meditation;
}

// No source is made for kWhooshGroup, because the spawner's object carries its own.
void AddSources(SoundManager& sounds) {
  Object& object = sounds.object();
  sounds.audioSourceUI = AddSource(object, kInterfaceGroup);
  sounds.audioSourceSFXWeak = AddSource(object, kWeakGroup);
  sounds.audioSourceSFX = AddSource(object, kRegularGroup);
  sounds.audioSourceSFXStrong = AddSource(object, kStrongGroup);
  sounds.audioSourceHuman = AddSource(object, kVoiceGroup);
}

void SetInterfaceSounds(SoundManager& sounds) {
  // Every call builds all the recipes again, so one result serves all the fields.
  const InterfaceSounds clips = MakeInterfaceSounds();
  sounds.audioInfoBellsLong = clips.welcome_bells;
  sounds.audioSwipe1 = clips.swipe;
  sounds.audioWarningEasy = clips.gentle_warning;
  sounds.audioWarningHard = clips.firm_warning;
  sounds.audioButtonOn = clips.switch_on;
  sounds.audioInfoShort = clips.notice;
  sounds.audioButtonGong = clips.gong;
  sounds.audioButtonBell = clips.bell;
  sounds.audioButtonPing = clips.ping;
}

}  // namespace

Template SoundManagerTemplate() {
  return {"SoundManager", [](Object& object) {
            SoundManager& sounds = object.Add<SoundManager>();
            SetUpMixer(sounds);
            AddSources(sounds);
            SetInterfaceSounds(sounds);
          }};
}

}  // namespace resonel::content

/*
 * Plays interface sounds and session sounds through mixer groups, and fades them either by mixer
 * snapshot or source by source. One fade of the session sounds is held in `meditation_fade_`;
 * starting another, or `UnMuteAllSounds`, stops it and settles the sources listed in
 * `fading_out_`. The strong source and the pooled ones are taken off that list before they play
 * again. `MuteAllSounds` and `MuteAllUISounds` are routines outside that slot, so replacing the
 * fade does not stop them.
 */
#include "sessions/audio/sound_manager.h"

#include "core/state/game_state.h"
#include "engine/audio/mixer.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"

namespace resonel {
namespace {

constexpr float kQuickTransition = 0.5f;
constexpr float kFadeOnLeavingSession = 6;
constexpr float kFadeOnEnteringSession = 1;

// The master fade dips quickly to a low level, and takes the rest of its time to reach silence.
constexpr float kMasterDipDecibels = -10;
constexpr float kMasterDipShare = 0.3f;

void DestroyPool(SoundManager::Pool& pool) {
  for (const Ref<audio::Source>& source : pool) {
    source->Stop();
    source->Destroy();
  }
  pool.clear();
}

}  // namespace

void SoundManager::OnCreate() { ClaimInstance(Instance, *this); }

float SoundManager::PlayInterfaceSound(const audio::Clip& clip) {
  audioSourceUI->PlayOneShot(clip);
  return clip.length();
}

void SoundManager::PlaySFXOnSeparateAudioSource(const audio::Clip& clip) {
  PlayPooled(audioSourceSFXList, mixerGroupSFX, clip);
}

void SoundManager::PlaySFXWeakOnSeparateAudioSource(const audio::Clip& clip) {
  PlayPooled(audioSourceSFXWeakList, mixerGroupSFXWeak, clip);
}

void SoundManager::PlaySFXLowVolume(const audio::Clip& clip) {
  audio::Source& source = AddSource(mixerGroupSFXWeak);
  source.clip = clip;
  source.Play();
}

void SoundManager::PlaySFXStrong(const audio::Clip& clip) {
  TakeFromFade(*audioSourceSFXStrong);
  audioSourceSFXStrong->PlayOneShot(clip);
}

void SoundManager::PlayPooled(Pool& pool, audio::Group group, const audio::Clip& clip) {
  // The pool grows only when all its sources are busy: with three playing, a fourth sound adds a
  // fourth source. A source whose clip has ended may still be listed as fading, hence
  // `TakeFromFade` below.
  const auto idle = std::ranges::find_if(pool, [](const auto& source) { return !source->Playing(); });
  audio::Source& source = idle != pool.end() ? **idle : *pool.emplace_back(AddSource(group));
  TakeFromFade(source);
  source.clip = clip;
  source.Play();
}

audio::Source& SoundManager::AddSource(audio::Group group) {
  audio::Source& source = object().Add<audio::Source>();
  source.output = group;
  return source;
}

void SoundManager::MuteMeditationSoundsSlowly(float duration, float delay) {
  ReplaceFade(MuteMeditationSounds(duration, delay));
}

void SoundManager::UnMuteAllSoundsButQuitMeditationFirst(float duration) {
  ReplaceFade(MuteMeditationSoundsThenUnmuteAll(duration));
}

void SoundManager::UnMuteAllSounds(float duration) {
  // The routine goes first: a pending mute would otherwise still reach `StopMeditationSounds` and
  // cut off what plays after the unmuting.
  meditation_fade_.Stop();
  EndFadingOut();
  TransitionTo(kNormal, duration);
}

void SoundManager::MuteSoundsOnSceneExitStart() {
  if (GameState::Instance->EnumScreenType != GlobalEnums::eScreenType::SceneHome) return;
  MuteMeditationSoundsSlowly(kFadeOnLeavingSession, /*delay=*/0);
}

void SoundManager::MuteSoundsOnSceneExitEnd() {
  if (GameState::Instance->EnumScreenType != GlobalEnums::eScreenType::SceneMeditation) return;
  UnMuteAllSoundsButQuitMeditationFirst(kFadeOnEnteringSession);
}

void SoundManager::TransitionTo(Mix mix, float seconds) {
  masterMixer->TransitionTo(AudioMixerSnapshots[mix], seconds);
}

void SoundManager::ReplaceFade(Routine fade) {
  meditation_fade_.Stop();
  EndFadingOut();
  meditation_fade_ = Run(std::move(fade));
}

Routine SoundManager::MuteMeditationSounds(float transition, float delay) {
  if (delay > 0) co_await Seconds{delay};
  TransitionTo(kMeditationMuted, transition);
  co_await Seconds{transition};
  // Sources stop only once the mix has faded. The mix itself stays muted until another transition.
  StopMeditationSounds();
}

// Only the sounds that ring now fade out, each on its own source, and the mix is normal again at once: a
// sound that starts meanwhile, such as the start bell of a replay, is heard in full.
Routine SoundManager::MuteMeditationSoundsThenUnmuteAll(float transition) {
  for (const Ref<audio::Source>& source : MeditationSources()) {
    // The gain is read before the mix returns to normal and is folded into the source's volume, so
    // the loudness does not jump: volume 1 under a gain of 0.25 goes on as 0.25 under the normal
    // mix.
    if (source->Playing())
      fading_out_.push_back({source, source->volume * masterMixer->Gain(source->output)});
  }
  TransitionTo(kNormal, 0);
  // Falls linearly: with a transition of 2 s and 0.5 s left, a volume of 0.8 is down to 0.2. A
  // transition of 0 skips the loop, and so the division. No iteration spans the wait, so
  // `TakeFromFade` may erase entries between frames.
  for (double left = transition; left > 0;) {
    for (const auto& [source, volume] : fading_out_) {
      if (source) source->volume = volume * static_cast<float>(left / transition);
    }
    co_await NextFrame{};
    left -= Time::Step();
  }
  EndFadingOut();
}

std::vector<Ref<audio::Source>> SoundManager::MeditationSources() const {
  std::vector<Ref<audio::Source>> sources = {audioSourceHuman, audioSourceSFX, audioSourceSFXStrong,
                                             audioSourceSFXWeak};
  sources.insert(sources.end(), audioSourceSFXList.begin(), audioSourceSFXList.end());
  sources.insert(sources.end(), audioSourceSFXWeakList.begin(), audioSourceSFXWeakList.end());
  return sources;
}

void SoundManager::EndFadingOut() {
  // The list is emptied as it is taken, so a second call does nothing. Volume returns to 1, not to
  // the stored value, which includes the mixer's gain.
  for (const auto& [source, volume] : std::exchange(fading_out_, {})) {
    if (!source) continue;
    source->Stop();
    source->volume = 1;
  }
}

// Without this, the fade would go on lowering the new sound and finally stop it. A source that is
// not fading is left alone, with whatever it still plays.
void SoundManager::TakeFromFade(audio::Source& source) {
  const auto fading =
      std::ranges::find(fading_out_, &source, [](const FadingOut& entry) { return entry.source.get(); });
  if (fading == fading_out_.end()) return;
  source.Stop();
  source.volume = 1;
  fading_out_.erase(fading);
}

void SoundManager::StopMeditationSounds() {
  // Comes before the pools are destroyed, while the listed sources still exist.
  EndFadingOut();
  audioSourceHuman->Stop();
  audioSourceSFX->Stop();
  audioSourceSFXStrong->Stop();
  audioSourceSFXWeak->Stop();
  DestroyPool(audioSourceSFXList);
  DestroyPool(audioSourceSFXWeakList);
}

void SoundManager::StopAllSounds() {
  StopMeditationSounds();
  audioSourceUI->Stop();
}

void SoundManager::StopAllNonSFXSounds() {
  audioSourceHuman->Stop();
  audioSourceUI->Stop();
}

void SoundManager::StopMasterWithFade(float fade) {
  const auto volume = [](audio::Mixer& mixer) { return mixer.Parameter(audio::Mixer::kMasterVolume); };
  const auto set_volume = [](audio::Mixer& mixer, float decibels) {
    mixer.SetParameter(audio::Mixer::kMasterVolume, decibels);
  };
  const float dip = kMasterDipShare * fade;
  Tween::To(*masterMixer, volume, set_volume, kMasterDipDecibels, dip);
  // Starts when the dip ends, so the two tweens do not drive the same parameter together. A fade
  // of 2 s dips for 0.6 s and falls to silence in the remaining 1.4 s.
  Tween::To(*masterMixer, volume, set_volume, audio::kSilentDecibels, fade - dip).After(dip);
}

Routine SoundManager::MuteAllSounds() {
  TransitionTo(kAllMuted, kQuickTransition);
  co_await Seconds{kQuickTransition};
  StopAllSounds();
}

Routine SoundManager::MuteAllUISounds() {
  TransitionTo(kInterfaceMuted, kQuickTransition);
  co_await Seconds{kQuickTransition};
  StopAllNonSFXSounds();
}

}  // namespace resonel

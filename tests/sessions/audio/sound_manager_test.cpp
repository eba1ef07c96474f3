/*
 * Plays minute-long tones through a SoundManager built from its content template, lets engine time
 * pass, and reads the outcome from the mixer the manager uses. Two figures carry nearly all the
 * checks: how many sounds still ring, and the gain of the regular or interface group. Together
 * they tell a fade, which leaves sounds ringing at a falling gain, from a stop, which removes
 * them. Waits sit just before and just after the moment something is due, so changing a duration
 * in a call means changing the waits that follow it.
 */
#include "sessions/audio/sound_manager.h"

#include "content/sound/mix.h"
#include "core/state/game_state.h"
#include "engine/audio/mixer.h"
#include "engine/audio/recipe.h"
#include "support/engine_test.h"

namespace resonel {
namespace {

using content::kInterfaceGroup;
using content::kRegularGroup;

// Length is the only thing that varies: 60 outlasts the waits of each test here, while 1 runs out
// during a wait on purpose.
audio::Clip Lasting(float seconds) { return {"Tone", audio::Recipe{.length = seconds}}; }

class SoundManagerTest : public EngineTest {
 protected:
  // Starts seven sounds: one on a pooled source, one on a weak pooled source, and one on each of
  // the five fixed sources. The 7, 5 and 1 expected further down are what remains of these.
  void RingEverything() {
    sounds.PlaySFXOnSeparateAudioSource(Lasting(60));
    sounds.PlaySFXWeakOnSeparateAudioSource(Lasting(60));
    for (const auto& source : {sounds.audioSourceSFXStrong, sounds.audioSourceSFX, sounds.audioSourceSFXWeak,
                               sounds.audioSourceHuman, sounds.audioSourceUI}) {
      source->PlayOneShot(Lasting(60));
    }
  }
  size_t Ringing() const { return mixer.sounds().size(); }

  // Must stay declared before the mixer, which is initialised from it; members are built in the
  // order of their declaration.
  SoundManager& sounds = *engine.scenes().Instantiate(content::SoundManagerTemplate()).Get<SoundManager>();
  audio::Mixer& mixer = *sounds.masterMixer;
};

TEST_F(SoundManagerTest, APoolGrowsOnlyWhileAllItsSourcesRingAndGoesWhenTheSoundsStop) {
  const size_t fixed_sources = sounds.object().GetAll<audio::Source>().size();
  // All three start in the same frame, so none can reuse another's source and the pool grows to
  // three. After 1.1 seconds only the middle one has ended, which is why the fourth clip must land
  // at index 1.
  for (const float length : {5, 1, 5}) sounds.PlaySFXOnSeparateAudioSource(Lasting(length));
  Wait(1.1);
  const audio::Clip fourth = Lasting(5);
  sounds.PlaySFXOnSeparateAudioSource(fourth);
  ASSERT_EQ(sounds.audioSourceSFXList.size(), 3u);
  EXPECT_EQ(sounds.audioSourceSFXList[1]->clip, fourth);
  EXPECT_EQ(Ringing(), 3u);

  sounds.StopMeditationSounds();
  sounds.PlaySFXOnSeparateAudioSource(fourth);
  Frames(1);
  EXPECT_EQ(Ringing(), 1u);
  // The three pooled sources have left the object, and the sound started after the stop brought
  // one new source with it.
  EXPECT_EQ(sounds.object().GetAll<audio::Source>().size(), fixed_sources + 1);
}

TEST_F(SoundManagerTest, InterfaceSoundsOverlapAndTellTheirLength) {
  EXPECT_EQ(sounds.PlayAudioInfoBellsLong(), sounds.audioInfoBellsLong.length());
  EXPECT_EQ(sounds.PlayAudioButtonPing(), sounds.audioButtonPing.length());
  EXPECT_EQ(Ringing(), 2u);
}

TEST_F(SoundManagerTest, ASlowMuteWaitsFadesAndStopsAllButTheInterface) {
  RingEverything();
  // Fades for 9 seconds after a delay of 4, so the stop falls at 13. The checks are at 3.9 with
  // the gain untouched, at 12.9 with all seven ringing almost unheard, and at 13.1 with only the
  // interface sound left.
  sounds.MuteMeditationSoundsSlowly(9, 4);
  Wait(3.9);
  EXPECT_EQ(mixer.Gain(kRegularGroup), 1);
  Wait(9);
  EXPECT_LT(mixer.Gain(kRegularGroup), 0.001);
  EXPECT_EQ(Ringing(), 7u);
  Wait(0.2);
  EXPECT_EQ(Ringing(), 1u);
  EXPECT_TRUE(sounds.audioSourceUI->Playing());
  EXPECT_EQ(mixer.Gain(kInterfaceGroup), 1);
}

// A replay fades out what rang of the last session, and nothing that starts meanwhile on the same sources.
TEST_F(SoundManagerTest, ASoundThatStartsDuringTheReplayFadeRingsOnInFull) {
  sounds.PlaySFXOnSeparateAudioSource(Lasting(1));
  sounds.PlaySFXStrong(Lasting(60));
  sounds.UnMuteAllSoundsButQuitMeditationFirst(3);
  // The one-second sound has ended and freed its pooled source, while the strong one is still
  // fading. The next two sounds therefore start inside the 3-second fade, and the check at 4.1
  // comes after its end.
  Wait(1.1);
  ASSERT_EQ(Ringing(), 1u);
  sounds.PlaySFXOnSeparateAudioSource(Lasting(60));
  sounds.PlaySFXStrong(Lasting(60));
  ASSERT_EQ(sounds.audioSourceSFXList.size(), 1u) << "the faded source is used again";
  Wait(3);
  EXPECT_EQ(Ringing(), 2u);
  for (const auto& source : {sounds.audioSourceSFXList[0], sounds.audioSourceSFXStrong}) {
    EXPECT_TRUE(source->Playing());
    EXPECT_EQ(source->volume, 1);
  }
}

TEST_F(SoundManagerTest, ANewerFadeCancelsThePendingStop) {
  RingEverything();
  sounds.MuteMeditationSoundsSlowly(6, 0);
  Wait(3);
  // Comes halfway through the 6-second mute. The last check is 7.1 seconds after the mute began,
  // when its stop would long have taken the sounds away.
  sounds.UnMuteAllSounds(4);
  Wait(4.1);
  EXPECT_EQ(Ringing(), 7u);
  EXPECT_EQ(mixer.Gain(kRegularGroup), 1);
}

TEST_F(SoundManagerTest, ASceneSwitchFadesByItsTarget) {
  using enum GlobalEnums::eScreenType;
  Object& asleep = NewObject();  // which keeps the start-up from running
  asleep.SetActive(false);
  GameState& state = asleep.Add<GameState>();
  GameState::Instance = state;
  // Leaving for the welcome scene changes nothing, for home the sounds go between 2 and 7 seconds
  // and the gain stays at 0, and for meditation they are gone within 2 with the gain at 1.
  const struct {
    GlobalEnums::eScreenType target;
    size_t after_two_seconds, after_seven;
    float gain;
  } cases[] = {{SceneWelcome, 7, 7, 1}, {SceneHome, 7, 1, 0}, {SceneMeditation, 1, 1, 1}};
  for (const auto& [target, after_two_seconds, after_seven, gain] : cases) {
    SCOPED_TRACE(EnumName(target));
    // The welcome case leaves seven sounds with most of their minute to go, which would be counted
    // on top of the next seven.
    sounds.StopAllSounds();
    RingEverything();
    state.EnumScreenType = target;
    sounds.MuteSoundsOnSceneExitStart();
    sounds.MuteSoundsOnSceneExitEnd();
    Wait(2);
    EXPECT_EQ(Ringing(), after_two_seconds);
    Wait(5);
    EXPECT_EQ(Ringing(), after_seven);
    EXPECT_EQ(mixer.Gain(kRegularGroup), gain);
  }
}

TEST_F(SoundManagerTest, TheMutingRoutinesStopTheirOwnSounds) {
  RingEverything();
  // Takes two of the seven sounds and silences the interface group alone; the second routine must
  // then take the other five and the regular group.
  sounds.Run(sounds.MuteAllUISounds());
  Wait(0.6);
  EXPECT_EQ(Ringing(), 5u);
  EXPECT_EQ(mixer.Gain(kInterfaceGroup), 0);
  EXPECT_EQ(mixer.Gain(kRegularGroup), 1);
  sounds.Run(sounds.MuteAllSounds());
  Wait(0.6);
  EXPECT_EQ(Ringing(), 0u);
  EXPECT_EQ(mixer.Gain(kRegularGroup), 0);
}

TEST_F(SoundManagerTest, TheMasterFadeDipsAndThenFallsSilent) {
  sounds.StopMasterWithFade(10);
  Wait(3);
  // A straight fall from 0 to -80 would stand at -24 after 3 of the 10 seconds, so the value near
  // -10 pins down the curve as well as its end.
  EXPECT_NEAR(mixer.Parameter("MasterVolume"), -10, 0.5);
  Wait(7.1);
  EXPECT_EQ(mixer.Parameter("MasterVolume"), -80);
}

}  // namespace
}  // namespace resonel

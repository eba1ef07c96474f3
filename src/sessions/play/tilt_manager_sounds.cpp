/*
 * Chooses and plays the tone for a gem that hits the bowl. OnHit takes a clip from the rest list
 * in a sleep session; otherwise ChooseChakraTone picks an active chakra and
 * GetRandomAudioForChakra picks a clip from the part of its list that suits the gem's level. Ring
 * then plays the clip and hands its length to the spawner. AgeStickyChakra, called in each frame,
 * releases the chakra that small hits of a virtue session share.
 */
#include <span>

#include "core/state/game_state.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "sessions/audio/sound_manager.h"
#include "sessions/play/gem_particle.h"
#include "sessions/play/spawner.h"
#include "sessions/play/tilt_manager.h"

namespace resonel {
namespace {

using GlobalEnums::eChakraNames;
using GlobalEnums::eSoundSessionType;
using GlobalEnums::eVirtues;
using Clips = std::span<const audio::Clip>;

// The values index the columns of the range tables below, so the order of both must match.
enum Level { kSmallest, kSmall, kRegular, kStrong, kLevelCount };

// Places in a list of clips, from `first` up to but without `end`.
struct Range {
  size_t first = 0;
  std::optional<size_t> end;  // the list's own, when left out
};
using RangesByLevel = std::array<Range, kLevelCount>;

// One row per chakra index, one column per Level. Manipura's smallest tones are clips 1 and 2, its
// small one is clip 0, its regular ones are 2 to 13, and its strong ones run from 14 to the end of
// the list.
constexpr RangesByLevel kChakraRanges[] = {
    {{{0, 1}, {0, 1}, {1, 8}, {8}}},    // Muladhara
    {{{0, 1}, {0, 1}, {1, 8}, {8}}},    // Svadhisthana
    {{{1, 3}, {0, 1}, {2, 14}, {14}}},  // Manipura
    {{{1, 2}, {0, 2}, {1, 10}, {10}}},  // Anahata
    {{{1, 2}, {0, 2}, {2, 9}, {9}}},    // Vishuddha
    {{{1, 2}, {0, 1}, {1, 8}, {8}}},    // Ajna
    {{{0, 1}, {0, 1}, {1, 13}, {13}}},  // Sahasrara
};
constexpr RangesByLevel kSleepRanges = {{{0, 3}, {0, 3}, {3, 12}, {12}}};

// A wrong level is logged but still gives a Range over the whole list, so the gem sounds with any
// clip of it.
Range RangeOf(const RangesByLevel& ranges, int level) {
  if (level >= 0 && level < kLevelCount) return ranges[level];
  Log::Error("Wrong index of the hit gem! Fix!!!");
  return {};
}

audio::Clip PickFrom(Clips clips, Range range) {
  const size_t end = range.end.value_or(clips.size());
  // Both ways of being too short are caught before subspan, which does not check its bounds: {8}
  // on 8 clips has nothing left, and {1, 8} on 5 clips reaches past the end.
  if (range.first >= end || end > clips.size()) {
    Log::Error("TiltManager/PickFrom a list of [{}] clips is too short for the tones from [{}] on",
               clips.size(), range.first);
    return {};
  }
  return Random::Pick(clips.subspan(range.first, end - range.first));
}

// Muladhara's regular tones, as far as it has them, and the Health virtue's own.
audio::Clip PickFromHealthPool(Clips muladhara, Range regular, Clips health) {
  // The range needs an end of its own, which every regular column has. A short list of clips only
  // makes the pool smaller here, where PickFrom would refuse it.
  std::vector<audio::Clip> pool;
  for (size_t i = regular.first; i < std::min(*regular.end, muladhara.size()); ++i)
    pool.push_back(muladhara[i]);
  pool.insert(pool.end(), health.begin(), health.end());
  return Random::Pick(pool);
}

bool InSelectedVirtue(int chakra) {
  const GameState& state = *GameState::Instance;
  const auto virtue = static_cast<eVirtues>(state.SelectedVirtueIndex());
  if (virtue == eVirtues::None) {
    Log::Error("Virtue not selected and PLay Virtue Session is ON. BIG ERROR, FIX IMEDIATE!!!");
    return false;
  }
  const auto item = std::ranges::find(state.VirtuesDataList, virtue, &VirtueItemData::EnumVirtue);
  // A virtue that is absent from the list has no active chakras.
  return item != state.VirtuesDataList.end() && std::ranges::count(item->ChakraCombination, chakra) > 0;
}

}  // namespace

// Sleep and the other session types have no active chakra, so ChooseChakraTone finds a tone only
// in chakra and virtue sessions.
bool TiltManager::ArrayOfSounds::Active() const {
  const GameState& state = *GameState::Instance;
  switch (static_cast<eSoundSessionType>(state.SceneHomeScrollIndex)) {
    case eSoundSessionType::chakra:
      return index >= 0 && index < std::ssize(state.Chakras) && state.Chakras[index] == 1;
    case eSoundSessionType::virtue:
      return InSelectedVirtue(index);
    default:
      return false;
  }
}

void TiltManager::OnHit(Object& other) {
  GemParticle* gem = other.GetBelow<GemParticle>();
  if (!gem) return Log::Error("TiltManager/OnHit [{}] has hit the bowl and is no gem", other.name);
  // The exchange marks the gem on its first contact, so later bounces of the same gem stay silent.
  // It comes before the test of closed_, so the gem is marked even then.
  if (std::exchange(gem->CollisionSoundForbidded, true) || closed_) return;

  const int level = gem->SoundLevel;
  // A gem that already carries a clip keeps it.
  if (!gem->audioClip) {
    gem->audioClip = _eSoundSessionType == eSoundSessionType::sleep ? GetRandomAudioForSleep(level)
                                                                    : ChooseChakraTone(level);
  }
  if (gem->audioClip) Ring(gem->audioClip, level);
}

audio::Clip TiltManager::GetRandomAudioForSleep(int soundLevel) const {
  return PickFrom(arrayOfSoundsRest, RangeOf(kSleepRanges, soundLevel));
}

audio::Clip TiltManager::ChooseChakraTone(int level) {
  std::vector<int> active;
  for (const ArrayOfSounds& chakra : arrayOfSoundsIntuitive) {
    if (chakra.Active()) active.push_back(chakra.index);
  }
  if (active.empty()) {
    Log::Error("TiltManager/ChooseChakraTone no chakra is active in this session");
    return {};
  }

  // Picked at any level once the last one has run out, but used only for the two small levels of a
  // virtue session. Regular and strong hits draw afresh each time.
  if (tempChakraIndexForSmallHits < 0) tempChakraIndexForSmallHits = Random::Pick(active);
  const bool sticks =
      (level == kSmallest || level == kSmall) && _eSoundSessionType == eSoundSessionType::virtue;
  const int index = sticks ? tempChakraIndexForSmallHits : Random::Pick(active);
  // The index was taken from this same list, so the search finds it as long as the list is not
  // changed.
  return GetRandomAudioForChakra(*std::ranges::find(arrayOfSoundsIntuitive, index, &ArrayOfSounds::index),
                                 level);
}

audio::Clip TiltManager::GetRandomAudioForChakra(const ArrayOfSounds& chakra, int level) const {
  if (chakra.index < 0 || chakra.index >= std::ssize(kChakraRanges)) {
    Log::Error("Wrong index of the Chkara! Fix!!!");
    return {};
  }
  const Range range = RangeOf(kChakraRanges[chakra.index], level);
  const bool heals = _eSoundSessionType == eSoundSessionType::virtue &&
                     static_cast<eVirtues>(GameState::Instance->SelectedVirtueIndex()) == eVirtues::Health &&
                     static_cast<eChakraNames>(chakra.index) == eChakraNames::Muladhara && level == kRegular;
  // Without clips of its own, the Health virtue falls back to Muladhara's regular tones.
  if (heals && !arrayOfSoundsHealth.empty()) {
    return PickFromHealthPool(chakra.arrayAudioClip, range, arrayOfSoundsHealth);
  }
  return PickFrom(chakra.arrayAudioClip, range);
}

// Each kind of gem has its own spawn timer, which is given the length of the clip just played. A
// level outside the enum sounds but changes no timer.
void TiltManager::Ring(const audio::Clip& clip, int level) {
  SoundManager& sounds = *SoundManager::Instance;
  switch (level) {
    case kSmallest:
    case kSmall:
      sounds.PlaySFXWeakOnSeparateAudioSource(clip);
      return spawner->ChangeTimerSpawnSmall(clip.length());
    case kRegular:
      sounds.PlaySFXOnSeparateAudioSource(clip);
      return spawner->ChangeTimerSpawnRegular(clip.length());
    case kStrong:
      sounds.PlaySFXStrong(clip);
      return spawner->ChangeTimerSpawnLong(clip.length());
    default:
      return sounds.PlaySFXOnSeparateAudioSource(clip);
  }
}

// The time runs from the choice of the chakra, and further hits do not extend it. Small hits
// within about 1.25 seconds therefore share one chakra, and the next hit after that draws a new
// one.
void TiltManager::AgeStickyChakra() {
  if (tempChakraIndexForSmallHits < 0) return;
  if (tempChakraIndexTimer > 0) {
    tempChakraIndexTimer -= Time::Step();
    return;
  }
  tempChakraIndexForSmallHits = kNoChakra;
  tempChakraIndexTimer = kStickyChakraSeconds;
}

}  // namespace resonel

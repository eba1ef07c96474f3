#pragma once

#include <vector>

#include "engine/audio/clip.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace resonel {

namespace audio {
class Source;
}  // namespace audio

// Launches the gems at the bowl. The pattern of its shots is the music of a session: single gems in a steady
// rhythm, now and then a pair, a burst of three, or a miss. Every timing follows the session's intensity.
class Spawner final : public Component {
 public:
  // The places in `gemArray`.
  enum Gem { kSingleGem, kBurstGem, kMissGem, kPairGem, kGemCount };
  // Asks ResetStartTimer for the wait that opens a session.
  static constexpr float kOpeningWait = -1;

  std::vector<audio::Clip> audioLaunch;  // five whooshes
  std::vector<Template> gemArray;
  Vec3 spawnPosition{};
  float spawnRadius = 0;
  Ref<Object> Player;  // what the gems are aimed at
  bool Activated = false;

  // Single shots before a burst, a pair and a miss: Min at intensity 1, Max at 0.
  int rapidShotRateMin = 4, rapidShotRateMax = 13;
  int doubleShotRateMin = 2, doubleShotRateMax = 10;
  int specialShotRateMin = 4, specialShotRateMax = 16;
  // Seconds between single shots: Min at intensity 1, Max at 0.
  float timeToSpawnMin = 0, timeToSpawnMax = 0;
  // The strength of the throw: Min at intensity 0, Max at 1.
  float spawnIntensityMin = 0, spawnIntensityMax = 0;

  void ResetStartTimer(float value);
  void ResetCounters();
  // Whether a new user's gentle opening (single, pair, miss) is still under way.
  bool IsFTUSessionTimerMode() const;

  // After a tone of this many seconds: a long one is given room, a short one brings the next gem forward.
  void ChangeTimerSpawnSmall(float lengthOfAudio);
  void ChangeTimerSpawnRegular(float lengthOfAudio);
  void ChangeTimerSpawnLong(float lengthOfAudio);

  void SpawnGem(int index, bool noWooshSound, int indexSound, bool mis, float zReposition);
  void LogValues() const;

  float SecondsToNextShot() const { return timerSpawn; }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  struct Range;
  struct Retiming;

  float intensity() const;
  // Its first argument at intensity 0, its second at 1.
  float Between(float calm, float lively) const;
  float Draw(const Range& range) const;
  float timeToSpawn() const;
  float spawnIntensity() const;
  // Drawn afresh at every use, so that the pattern never settles into a cycle.
  int countDoubleReference() const;
  int countRapidReference() const;
  int countSpecialReference() const;

  void Shoot();
  void ShootMiss();
  void ShootPair();
  void ShootSingle();
  void ShootBurst();
  Routine SpawnGemAfter(float delay, int index, bool noSound, int indexSound, bool mis, float zReposition);
  void Throw(Object& gem, bool mis) const;
  void PlayWhoosh(int indexSound);
  void Retime(const Retiming& rule, float lengthOfAudio);

  float timerSpawn = 2;
  int counterSingleShot = 0;
  int counterDobleShot = 0;
  int counterRapidShot = 0;
  int counterWindSoundShot = 0;
  int counterFTU = 0;
  Ref<audio::Source> audioSource;
};

}  // namespace resonel

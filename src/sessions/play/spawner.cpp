/*
 * Runs the countdown that launches gems, picks the kind of each shot and lets the length of a tone
 * move the next one. OnFrame counts timerSpawn down while Activated; Shoot then chooses a miss, a
 * pair, a burst or a single gem from counters that single shots raise, and the chosen shot sets
 * the next wait. Launches end in SpawnGem, which copies a template, throws it towards Player and
 * may play a whoosh. The ChangeTimerSpawn methods each hand a rule to Retime, which lengthens or
 * shortens the wait already running.
 */
#include "sessions/play/spawner.h"

#include <algorithm>

#include "core/state/game_state.h"
#include "core/state/player.h"
#include "engine/audio/source.h"
#include "engine/base/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/engine.h"

namespace resonel {
namespace {

constexpr float kLongestOpeningWait = 2.5f;

constexpr int randomDoubleShot[] = {-1, 0, 0, 0, 0, 1, 1, 1, 1, 2};
constexpr int randomRapidShot[] = {-1, -1, 0, 0, 0, 0, 1, 1, 1, 2};

// The places in `audioLaunch`.
enum Whoosh { kFollowerWhoosh, kPairWhoosh, kMissWhoosh, kFirstSingleWhoosh, kWhooshCount = 5 };

// A new user's first shots, and the seconds that follow each.
enum Opening { kOpeningSingle, kOpeningPair, kOpeningMiss, kOpeningShots };
constexpr float kWaitAfterOpeningShot[kOpeningShots] = {5, 6, 7};

constexpr float kPairDistance = -1.5f;
constexpr float kBurstInterval = 0.5f;
constexpr float kBurstDistance = -1;
constexpr int kBurstFollowers = 2;

constexpr float kLongestPullToAxis = 0.5f;
constexpr float kWeakestSpin = 0.5f, kStrongestSpin = 1.25f;
constexpr float kMassFactor = 10;
constexpr float kMissDrop = 1.55f;
constexpr float kGemLife = 22, kMissLife = 30;

}  // namespace

// A range whose two ends each move with the intensity.
struct Spawner::Range {
  struct Ends {
    float low, high;
  } calm, lively;
};

// How the wait for the next gem answers a tone that outlasts it, or falls short of it.
struct Spawner::Retiming {
  struct Band {
    float above, share;
  };

  float margin;             // seconds that a tone may always ring on into the next
  std::vector<Band> bands;  // of the excess, from the top
  float short_below;        // an excess between this and the lowest band changes nothing
  float stretch_from;
  Range stretch, shorten;
};

void Spawner::OnFirstFrame() {
  audioSource = object().Get<audio::Source>();
  ResetCounters();
  ResetStartTimer(kOpeningWait);
}

void Spawner::OnFrame() {
  if (!Activated) return;
  if (timerSpawn > 0) {
    timerSpawn -= Time::Step();
    if (Engine::Current().input().Released(Key::A)) SpawnGem(kBurstGem, false, kPairWhoosh, false, 0);
    return;
  }
  Shoot();
  Log::Info("new timerSpawn [{}]", timerSpawn);
}

void Spawner::ResetStartTimer(float value) {
  // Only kOpeningWait asks for a computed wait: a timeToSpawn of 4 becomes 2.5, one of 1.8 stays.
  // Any other value is taken as given, and with zero the next active frame shoots.
  timerSpawn = value == kOpeningWait ? std::min(timeToSpawn(), kLongestOpeningWait) : value;
}

void Spawner::ResetCounters() {
  // counterFTU is left alone, so a reset does not restart a new user's opening.
  counterSingleShot = counterDobleShot = counterRapidShot = counterWindSoundShot = 0;
}

bool Spawner::IsFTUSessionTimerMode() const {
  return counterFTU < kOpeningShots && !player::Stats().IsOnboardingHasFinishValidSession();
}

// The double and rapid values are drawn anew here and need not equal those the next shot is tested
// against.
void Spawner::LogValues() const {
  Log::Info("______________________");
  Log::Info("countDouble [{}]", countDoubleReference());
  Log::Info("countRapid [{}]", countRapidReference());
  Log::Info("countLong [{}]", countSpecialReference());
  Log::Info("______________________");
}

// ---- The intensity, and what follows from it

float Spawner::intensity() const { return GameState::Instance->Intensity; }

float Spawner::Between(float calm, float lively) const {
  return Lerp(calm, lively, std::clamp(intensity(), 0.f, 1.f));
}

float Spawner::Draw(const Range& range) const {
  // At intensity 0.5, calm 1.6 to 1.8 and lively 1.4 to 1.6 give a draw between 1.5 and 1.7.
  return Random::Float(Between(range.calm.low, range.lively.low),
                       Between(range.calm.high, range.lively.high));
}

float Spawner::timeToSpawn() const { return Between(timeToSpawnMax, timeToSpawnMin); }

float Spawner::spawnIntensity() const { return Between(spawnIntensityMin, spawnIntensityMax); }

int Spawner::countDoubleReference() const {
  return Random::Pick(randomDoubleShot) + static_cast<int>(Between(doubleShotRateMax, doubleShotRateMin));
}

int Spawner::countRapidReference() const {
  return Random::Pick(randomRapidShot) + static_cast<int>(Between(rapidShotRateMax, rapidShotRateMin));
}

int Spawner::countSpecialReference() const {
  return static_cast<int>(Between(specialShotRateMax, specialShotRateMin));
}

// ---- Shots

void Spawner::Shoot() {
  const bool opening = IsFTUSessionTimerMode();
  // A miss outranks a pair, and a pair a burst. Each resets only its own counter, so an outranked
  // shot can still come on the next turn. The opening forces its second and third shots; the first
  // is a single because counters at zero lie below the default thresholds.
  if (counterWindSoundShot >= countSpecialReference() || (opening && counterFTU == kOpeningMiss)) {
    ShootMiss();
  } else if (counterDobleShot >= countDoubleReference() || (opening && counterFTU == kOpeningPair)) {
    ShootPair();
  } else if (counterRapidShot < countRapidReference()) {
    ShootSingle();
  } else {
    ShootBurst();
  }
  // Replaces the wait that the shot itself has set: 5, 6, then 7 seconds.
  if (opening) timerSpawn = kWaitAfterOpeningShot[counterFTU++];
}

void Spawner::ShootMiss() {
  counterWindSoundShot = 0;
  timerSpawn = timeToSpawn() * Draw({.calm = {1.6f, 1.8f}, .lively = {1.4f, 1.6f}});
  SpawnGem(kMissGem, /*noWooshSound=*/false, kMissWhoosh, /*mis=*/true, 0);
}

void Spawner::ShootPair() {
  counterDobleShot = 0;
  timerSpawn = timeToSpawn() * Draw({.calm = {1.35f, 1.45f}, .lively = {1.0f, 1.25f}});
  SpawnGem(kPairGem, /*noWooshSound=*/false, kPairWhoosh, /*mis=*/false, 0);
  SpawnGem(kPairGem, /*noWooshSound=*/true, kPairWhoosh, /*mis=*/false, kPairDistance);
}

void Spawner::ShootSingle() {
  timerSpawn = timeToSpawn();
  SpawnGem(kSingleGem, /*noWooshSound=*/false, Random::Int(kFirstSingleWhoosh, kWhooshCount), /*mis=*/false,
           0);
  ++counterDobleShot;
  ++counterRapidShot;
  ++counterWindSoundShot;
}

void Spawner::ShootBurst() {
  counterRapidShot = 0;
  // The wait counts from the first gem, while the followers come 0.5 and 1 second after it, at -1
  // and -2 on z.
  timerSpawn = timeToSpawn() * Draw({.calm = {1.1f, 1.3f}, .lively = {0.9f, 1.15f}});
  SpawnGem(kBurstGem, /*noWooshSound=*/false, kFirstSingleWhoosh, /*mis=*/false, 0);
  for (int follower = 1; follower <= kBurstFollowers; ++follower) {
    Run(SpawnGemAfter(follower * kBurstInterval, kBurstGem, /*noSound=*/false, kFollowerWhoosh, /*mis=*/false,
                      follower * kBurstDistance));
  }
}

// ---- Launching

Routine Spawner::SpawnGemAfter(float delay, int index, bool noSound, int indexSound, bool mis,
                               float zReposition) {
  co_await Seconds{delay};
  SpawnGem(index, noSound, indexSound, mis, zReposition);
}

void Spawner::SpawnGem(int index, bool noWooshSound, int indexSound, bool mis, float zReposition) {
  // A failed launch only logs and returns: the shot has already set its timer, so the rhythm
  // carries on.
  if (index < 0 || index >= std::ssize(gemArray) || !gemArray[index]) {
    Log::Error("Spawner/SpawnGem no gem template [{}]", index);
    return;
  }
  ++counterSingleShot;
  Object& gem = Engine::Current().scenes().Instantiate(gemArray[index], nullptr, [&](Object& copy) {
    copy.name = fmt::format("spawnedGem_{}", counterSingleShot);
    copy.SetRotation(object().WorldRotation());
    copy.SetPosition(spawnPosition + Vec3(Random::InUnitCircle() * spawnRadius, zReposition));
    copy.SetActive(true);
  });
  gem.DestroyAfter(mis ? kMissLife : kGemLife);
  Throw(gem, mis);
  if (!noWooshSound && GameState::Instance->WooshSoundOn) PlayWhoosh(indexSound);
}

void Spawner::Throw(Object& gem, bool mis) const {
  physics::RigidBody* body = gem.GetBelow<physics::RigidBody>();
  if (!body) {
    Log::Error("Spawner/SpawnGem no rigid body in [{}]", gem.name);
    return;
  }
  const Vec3 bowl = Player->WorldPosition();
  // The aim slides up to halfway from the bowl to the line x = y = 0, at the bowl's own z: for a
  // bowl at (2, 1, 5) a draw of 0.5 gives (1, 0.5, 5), and a miss lowers y to -1.05.
  Vec3 aim = Lerp(bowl, Vec3(0, 0, bowl.z), Random::Float(0, kLongestPullToAxis));
  if (mis) aim.y -= kMissDrop;

  const Vec3 spin_axis = Random::InUnitSphere();
  body->AddRelativeTorque(spin_axis * Random::Float(kWeakestSpin, kStrongestSpin));
  body->SetMass(body->mass() * kMassFactor);
  // The offset is not normalised, so a gem that starts farther away is pushed harder in
  // proportion; the tenfold mass cuts the speed gained from that push to a tenth.
  body->AddImpulse((aim - gem.WorldPosition()) * spawnIntensity());
}

void Spawner::PlayWhoosh(int indexSound) {
  if (!audioSource || indexSound < 0 || indexSound >= std::ssize(audioLaunch)) {
    Log::Error("Spawner/SpawnGem no whoosh [{}]", indexSound);
    return;
  }
  audioSource->volume = GameState::Instance->WooshSoundVolume;
  audioSource->PlayOneShot(audioLaunch[indexSound]);
}

// ---- Retiming

void Spawner::ChangeTimerSpawnSmall(float lengthOfAudio) {
  // Take a 15 second tone with 4 seconds left: the excess is 15 - (4 + 1) = 10, half of it is 5,
  // and at intensity 0 the stretch makes that 6 to 7.5, so the wait becomes 10 to 11.5.
  Retime({.margin = 1,
          .bands = {{20, 1 / 3.f}, {3, 0.5f}},
          .short_below = -3,
          .stretch_from = 1,
          .stretch = {.calm = {1.2f, 1.5f}, .lively = {0.8f, 0.9f}},
          .shorten = {.calm = {0.1f, 0.4f}, .lively = {0.2f, 0.6f}}},
         lengthOfAudio);
}

void Spawner::ChangeTimerSpawnRegular(float lengthOfAudio) {
  Retime({.margin = 2,
          .bands = {{45, 0.5f}, {30, 1 / 2.5f}, {20, 1 / 3.f}, {5, 1 / 3.5f}},
          .short_below = -3,
          .stretch_from = 2,
          .stretch = {.calm = {1.1f, 1.6f}, .lively = {0.7f, 1.0f}},
          .shorten = {.calm = {0.1f, 0.4f}, .lively = {0.4f, 0.8f}}},
         lengthOfAudio);
}

void Spawner::ChangeTimerSpawnLong(float lengthOfAudio) {
  // An excess of 6 gives room of 1.5, which is below stretch_from and is added unscaled.
  Retime({.margin = 3,
          .bands = {{60, 0.5f}, {40, 1 / 3.f}, {5, 0.25f}},
          .short_below = -2,
          .stretch_from = 2,
          .stretch = {.calm = {1.1f, 1.4f}, .lively = {0.7f, 0.9f}},
          .shorten = {.calm = {0.1f, 0.4f}, .lively = {0.4f, 0.7f}}},
         lengthOfAudio);
}

void Spawner::Retime(const Retiming& rule, float lengthOfAudio) {
  if (IsFTUSessionTimerMode()) return;
  const float excess = lengthOfAudio - (timerSpawn + rule.margin);
  if (excess < rule.short_below) {
    // The excess is negative here, so adding it shortens the wait: -5 with a draw of 0.2 takes off
    // one second.
    timerSpawn += excess * Draw(rule.shorten);
    return;
  }
  // The first match wins, so the bands have to run from the highest threshold down: in the regular
  // rule an excess of 25 takes a third, not the share of the lowest band.
  const auto band = std::ranges::find_if(rule.bands, [&](const auto& it) { return excess > it.above; });
  if (band == rule.bands.end()) return;
  const float room = excess * band->share;
  timerSpawn += room >= rule.stretch_from ? room * Draw(rule.stretch) : room;
}

}  // namespace resonel

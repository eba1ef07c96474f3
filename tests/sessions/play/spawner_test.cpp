/*
 * Drives a Spawner frame by frame and judges it by what its gem templates record. The fixture
 * fills gemArray with one template per kind; instantiating one appends a letter, the scaled time
 * and a Ref to the new body, so a test switches the spawner on, lets frames pass and reads shots,
 * times and gems side by side. Whoosh clips are named by digits, so the mixer's list reads as a
 * string too. Random draws are checked against ranges.
 */
#include "sessions/play/spawner.h"

#include "core/state/game_state.h"
#include "engine/audio/mixer.h"
#include "engine/audio/source.h"
#include "engine/physics/rigid_body.h"
#include "sessions/play/gem_particle.h"
#include "support/bare_game_state.h"
#include "support/engine_test.h"

namespace resonel {
namespace {

using testing::AllOf;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

constexpr char kLetters[] = "sbmp";  // single, burst, miss, pair

class Spawning : public EngineTest {
 protected:
  Spawning() {
    state.Intensity = 0;
    state.WooshSoundOn = false;
    spawner.object().Add<audio::Source>();
    for (int i = 0; i < Spawner::kGemCount; ++i) {
      spawner.gemArray.push_back({"Gem", [this, i](Object& gem) {
                                    auto& body = gem.Add<physics::RigidBody>();
                                    body.shapes = {physics::Shape{.points = {Vec3(0)}}};
                                    body.hits_own_layer = false;
                                    shots += kLetters[i];
                                    times.push_back(Time::Scaled());
                                    // A Ref turns false once its body is destroyed, which is how a
                                    // later test counts the gems still left.
                                    gems.emplace_back(body);
                                  }});
    }
    for (const char* name : {"0", "1", "2", "3", "4"}) {
      // 100 samples at a rate of 1 last 100 seconds, so no whoosh runs out before a test reads the
      // mixer's list.
      spawner.audioLaunch.emplace_back(name, audio::Samples{.values = std::vector<float>(100), .rate = 1});
    }
    spawner.Player = NewObject("Bowl");
    spawner.timeToSpawnMax = 4;
    spawner.timeToSpawnMin = 1;
    spawner.spawnIntensityMin = 2;
    spawner.spawnIntensityMax = 5;
    Frames(1);
  }

  void BecomeExperienced() {
    state.PlayerData->playerStats.OnboardingHistory.push_back(eOnboardingState::PlayFinish);
  }

  void RunUntilShots(size_t count) {
    spawner.Activated = true;
    // The frame limit keeps a silent spawner from looping without end. A pair adds two letters in
    // one frame, so shots may end up longer than count.
    for (int frame = 0; shots.size() < count && frame < 100'000; ++frame) Frames(1);
  }

  std::string Whooshes() {
    std::string names;
    for (const auto& sound : engine.Use<audio::Mixer>().sounds()) names += sound.clip.name();
    return names;
  }

  GameState& state = AddBareGameState();
  Spawner& spawner = NewObject("Spawner").Add<Spawner>();
  std::string shots;
  std::vector<double> times;
  std::vector<Ref<physics::RigidBody>> gems;
};

TEST_F(Spawning, ANewUserGetsASingleAPairAndAMissWhateverTheBowlSays) {
  state.WooshSoundOn = true;
  Wait(10);
  EXPECT_EQ(shots, "");

  const double start = Time::Scaled();
  // Tones heard during the opening must not shift it: after the single and again after the pair a
  // 70 s tone arrives, yet the gaps stay 2.5, 5, 6 and 7 seconds.
  for (const size_t count : {1, 3}) {
    RunUntilShots(count);
    spawner.ChangeTimerSpawnLong(70);
  }
  RunUntilShots(5);
  const auto at = [&](double seconds) { return DoubleNear(start + seconds, 0.15); };
  EXPECT_EQ(shots, "sppms");
  EXPECT_THAT(times, ElementsAre(at(2.5), at(7.5), at(7.5), at(13.5), at(20.5)));
  // Five gems make four sounds, since the pair shares one: 3 or 4 for a single, 1 for the pair, 2
  // for the miss.
  EXPECT_THAT(Whooshes(), testing::MatchesRegex("[34]12[34]"));
  EXPECT_FALSE(spawner.IsFTUSessionTimerMode());
}

TEST_F(Spawning, TheOpeningEndsOnceTheUserHasFinishedASession) {
  RunUntilShots(1);
  BecomeExperienced();
  RunUntilShots(4);
  EXPECT_EQ(shots, "ssss");
}

TEST_F(Spawning, TheIntensitySetsHowManySinglesLieBetweenTheOtherShots) {
  BecomeExperienced();
  const struct {
    float intensity;
    char kind;
    int fewest, most;
  } cases[] = {{0, 'm', 16, 16}, {0, 'p', 9, 12}, {0, 'b', 12, 15}, {1, 'm', 4, 4},
               {1, 'p', 1, 4},   {1, 'b', 3, 6},  {7, 'm', 4, 4},   {0.5, 'm', 10, 10}};
  spawner.timeToSpawnMin = spawner.timeToSpawnMax = 1.2f;  // a burst is over before the next shot
  for (const auto& [intensity, kind, fewest, most] : cases) {
    SCOPED_TRACE(fmt::format("{} at {}", kind, intensity));
    state.Intensity = intensity;
    // A burst goes on after the spawner is switched off, so two seconds pass before the counters
    // and letters are cleared; otherwise its last gems could land in the new record.
    spawner.Activated = false;
    Wait(2);
    spawner.ResetCounters();
    shots.clear();
    RunUntilShots(60);

    int singles = 0, runs = 0;
    for (const char shot : shots) {
      singles += shot == 's';
      // Shots of the other kinds do not end a run. With kind 'b', "sssbbb" is checked once, at the
      // first b, because the two after it find singles at 0.
      if (shot != kind || singles == 0) continue;
      EXPECT_THAT(std::exchange(singles, 0), AllOf(Ge(fewest), Le(most))) << shots;
      ++runs;
    }
    EXPECT_GE(runs, 2) << shots;
  }
  EXPECT_EQ(Whooshes(), "");
}

TEST_F(Spawning, ABurstIsFinishedEvenAfterAPause) {
  BecomeExperienced();
  state.WooshSoundOn = true;
  spawner.rapidShotRateMax = -2;
  RunUntilShots(1);
  spawner.Activated = false;
  Wait(10);
  EXPECT_EQ(shots, "bbb");
  EXPECT_THAT(times,
              ElementsAre(testing::_, DoubleNear(times[0] + 0.5, 0.03), DoubleNear(times[0] + 1, 0.03)));
  EXPECT_EQ(Whooshes(), "300");
}

TEST_F(Spawning, GemsAreThrownAtTheBowlOrUnderItAndRemoveThemselves) {
  spawner.Player->SetPosition({0, 4, 10});
  spawner.spawnPosition = {1, 0, 0};
  spawner.spawnRadius = 0.5f;
  for (int i = 0; i < 40; ++i) {
    const bool miss = i % 2;
    spawner.SpawnGem(Spawner::kSingleGem, true, 0, miss, -2);
    const physics::RigidBody& gem = *gems.back();
    const Vec3 from = gem.object().position();
    EXPECT_LE(glm::distance(from, Vec3(1, 0, -2)), 0.5f);
    // The velocity here is spawnIntensityMin / 10 of the way to the target, so multiplying by 10 /
    // 2 recovers the point aimed at: the bowl's x and z, with a height range 1.55 lower for a
    // miss.
    const Vec3 aim = from + gem.velocity() * 10.f / spawner.spawnIntensityMin;
    EXPECT_NEAR(glm::distance(Vec2(aim.x, aim.z), Vec2(0, 10)), 0, 1e-4);
    EXPECT_THAT(aim.y + (miss ? 1.55f : 0), AllOf(Ge(2), Le(4)));
  }
  EXPECT_EQ(gems.back()->object().name, "spawnedGem_40");

  // The waits add up to 21.9, 22.1, 29.9 and 30.1 seconds: half the gems go at about 22 and the
  // rest at about 30.
  for (const auto& [wait, left] : {std::pair{21.9, 40}, {0.2, 20}, {7.8, 20}, {0.2, 0}}) {
    Wait(wait);
    EXPECT_EQ(std::ranges::count_if(gems, [](const auto& gem) { return bool(gem); }), left);
  }
}

TEST_F(Spawning, AToneRetimesTheNextShot) {
  BecomeExperienced();
  const auto small = &Spawner::ChangeTimerSpawnSmall, regular = &Spawner::ChangeTimerSpawnRegular,
             strong = &Spawner::ChangeTimerSpawnLong;
  const struct {
    decltype(small) retime;
    float intensity, timer, length, least_change, most_change;
  } cases[] = {
      {small, 0, 0.5, 2, 0, 0},     {small, 0, 1, 5, 0, 0},           {small, 0, 1, 12, 6, 7.5},
      {small, 1, 1, 32, 8, 9},      {small, 0, 13, 4, -4, -1},        {small, 1, 13, 4, -6, -2},
      {regular, 0, 3, 10, 0, 0},    {regular, 0, 3, 10.25, 1.5, 1.5}, {regular, 0, 3, 19, 4.4, 6.4},
      {regular, 1, 3, 35, 7, 10},   {regular, 0, 3, 40, 15.4, 22.4},  {regular, 1, 3, 65, 21, 30},
      {regular, 1, 20, 12, -8, -4}, {strong, 0, 9, 10, 0, 0},         {strong, 0, 2, 11, 1.5, 1.5},
      {strong, 0, 2, 45, 11, 14},   {strong, 1, 2, 65, 14, 18},       {strong, 0, 2, 85, 44, 56},
      {strong, 1, 42, 35, -7, -4},
  };
  for (const auto& [retime, intensity, timer, length, least_change, most_change] : cases) {
    SCOPED_TRACE(fmt::format("a tone of {} s with {} s to wait", length, timer));
    state.Intensity = intensity;
    // The change can be random, so each row is drawn 30 times, from the same timer again each
    // time. With 3 s to wait, a regular tone of 10.25 s adds exactly 1.5.
    for (int draw = 0; draw < 30; ++draw) {
      spawner.ResetStartTimer(timer);
      std::invoke(retime, spawner, length);
      ASSERT_THAT(spawner.SecondsToNextShot() - timer,
                  AllOf(Ge(least_change - 1e-3), Le(most_change + 1e-3)));
    }
  }
}

TEST_F(Spawning, TheDeveloperKeyAddsAGemAndLeavesTheTimerAlone) {
  spawner.Activated = true;
  engine.input().Push(KeyInput{Key::A, /*down=*/true});
  engine.input().Push(KeyInput{Key::A, /*down=*/false});
  Wait(1);
  EXPECT_EQ(shots, "b");
  // The first shot is due after 2.5 s, and one second has gone by, so 1.5 must remain if the added
  // gem left the timer alone.
  EXPECT_NEAR(spawner.SecondsToNextShot(), 1.5, 0.02);
}

TEST_F(Spawning, AMissingTemplateOrWhooshIsOneErrorLine) {
  state.WooshSoundOn = true;
  spawner.gemArray.resize(1);
  spawner.audioLaunch.resize(1);
  spawner.SpawnGem(Spawner::kPairGem, false, 0, false, 0);
  EXPECT_EQ(log.TakeErrors().size(), 1u);
  spawner.SpawnGem(Spawner::kSingleGem, false, 3, false, 0);
  EXPECT_EQ(log.TakeErrors().size(), 1u);
  EXPECT_EQ(shots, "s");
  EXPECT_EQ(Whooshes(), "");
}

TEST_F(Spawning, AGemsGateReopensShortlyUnlessItIsStrong) {
  auto& gem = NewObject().Add<GemParticle>();
  for (const double quiet : {0.22, 0.25, 0.25}) {
    gem.CollisionSoundForbidded = true;
    Wait(quiet);
    EXPECT_TRUE(gem.CollisionSoundForbidded);
    Frames(2);
    EXPECT_FALSE(gem.CollisionSoundForbidded);
  }
  // A strong gem's gate stays shut for 5 s, twenty times the quiet spell after which an ordinary
  // one reopens.
  gem.SoundLevel = GemParticle::kStrongLevel;
  gem.CollisionSoundForbidded = true;
  Wait(5);
  EXPECT_TRUE(gem.CollisionSoundForbidded);
}

}  // namespace
}  // namespace resonel

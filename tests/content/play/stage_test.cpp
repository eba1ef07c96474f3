/*
 * Runs the play stage in the engine on a bare game state and measures gem flights by their times,
 * the picture by its colours and stillness by whether a redraw is requested. The fixture builds
 * the stage in a scene of its own. FollowGems hooks into the gem templates and the bowl's
 * collisions, so that a launch and its first hit meet in one Flight; it has to be called before
 * the spawner is activated.
 */
#include "content/play/stage.h"

#include <set>

#include "engine/particles/particle_system.h"
#include "sessions/play/gem_particle.h"
#include "support/bare_game_state.h"
#include "support/picture_test.h"

namespace resonel::content {
namespace {

class PlayStage : public EngineTest {
 protected:
  struct Flight {
    bool miss;
    double launched;
    std::optional<double> first_hit;
  };

  PlayStage() {
    state.PlayerData->playerStats.OnboardingHistory.push_back(eOnboardingState::PlayFinish);
    engine.scenes().Instantiate({"Stage", [&](Object& root) { stage.emplace(BuildStage(root)); }});
    Frames(1);
  }

  void FollowGems() {
    for (Template& gem : stage->spawner.gemArray) {
      const bool miss = &gem == &stage->spawner.gemArray[Spawner::kMissGem];
      // The wrapper holds the former build by value and runs it first, so the copy is complete
      // before its launch is noted.
      gem.build = [this, miss, build = gem.build](Object& copy) {
        build(copy);
        // An index is stored because flights can move its elements as it grows. Should a new copy
        // get the address of a destroyed one, the assignment replaces the old entry.
        flight_of[&copy] = flights.size();
        flights.push_back({miss, Time::Scaled()});
      };
    }
    stage->bowl.collided.Add(stage->bowl, [this](const physics::Collision& hit) {
      Flight& flight = flights[flight_of.at(&hit.other)];
      // A gem may touch the bowl several times, and the first contact is the one that counts.
      if (!flight.first_hit) flight.first_hit = Time::Scaled();
      levels_heard.insert(hit.other.Get<GemParticle>()->SoundLevel);
    });
  }

  GameState& state = AddBareGameState();
  std::optional<Stage> stage;
  std::vector<Flight> flights;
  std::map<const Object*, size_t> flight_of;
  std::set<int> levels_heard;
};

// No tone holds the next gem back here, so the bowl is shaken harder than in any session.
TEST_F(PlayStage, AtEveryPaceEveryGemButAMissHitsWithinFiveSeconds) {
  FollowGems();
  for (const float pace : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) {
    SCOPED_TRACE(pace);
    flights.clear();
    levels_heard.clear();
    state.Intensity = pace;
    stage->spawner.Activated = true;
    while (flights.size() < 200) Wait(10);
    stage->spawner.Activated = false;
    // With the spawner off, this wait lets the gems still in flight arrive. Without it a late
    // launch would look like a miss.
    Wait(31);

    EXPECT_GT(std::ranges::count(flights, true, &Flight::miss), 5);
    for (const Flight& flight : flights) {
      // Exactly one of the two must hold: a hit or a planned miss. For a miss the next check
      // compares 0 minus the launch time with 5, which passes.
      ASSERT_NE(flight.first_hit.has_value(), flight.miss) << "launched at " << flight.launched;
      EXPECT_LT(flight.first_hit.value_or(0) - flight.launched, 5);
    }
    EXPECT_THAT(levels_heard, testing::ElementsAre(1, 2, 3));
  }
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(PlayStage, AGemFadesInSparksSwaysTheBowlAndLeavesAStillPicture) {
  const Vec3 home = stage->bowl.object().position();
  stage->spawner.SpawnGem(Spawner::kPairGem, true, 0, false, 0);
  Object& gem = *engine.scenes().FindNamed("spawnedGem_1");
  float alpha = 0, brightest = 0, sway = 0;
  size_t sparks = 0;
  for (int frame = 0; frame < FramesIn(15); ++frame) {
    const float shown = gem.active() ? gem.Get<render::MeshRenderer>()->alpha() : 0;
    // The exchange returns the alpha of the previous frame and stores the new one, so this limits
    // the step between frames: after 0.50 the next may be 0.47 to 0.53. An inactive gem counts as
    // 0, so one that vanishes while visible fails too.
    ASSERT_NEAR(shown, std::exchange(alpha, shown), 0.03) << "frame " << frame;
    brightest = std::max(brightest, shown);
    sway = std::max(sway, glm::distance(stage->bowl.object().position(), home));
    sparks = std::max(sparks, gem.Get<GemParticle>()->_particleSystem->particles().size());
    Frames(1);
  }
  EXPECT_EQ(brightest, 1);
  EXPECT_GT(sparks, 3u);
  EXPECT_THAT(sway, testing::AllOf(testing::Gt(0.01), testing::Lt(0.15)));
  EXPECT_TRUE(stage->bowl.AtRest());
  EXPECT_LT(glm::distance(stage->bowl.object().position(), home), 0.002);

  // Requests from the movement are taken away first, so that the check sees only what the still
  // stage asks for in the next second.
  engine.TakeRedrawRequest();
  Wait(1);
  EXPECT_FALSE(engine.TakeRedrawRequest());
}

TEST_F(PlayStage, TheBowlAndTheCrystalKeepToTheirBandOnEveryScreen) {
  engine.scenes().FindNamed("Stars")->SetActive(false);
  const struct {
    glm::ivec2 size;
    float notch;
  } screens[] = {{{360, 640}, 0}, {{360, 640}, 80}, {{450, 975}, 0}, {{768, 1024}, 0}, {{300, 900}, 0}};
  for (const auto& [size, notch] : screens) {
    SCOPED_TRACE(fmt::format("{} wide, notch {}", size.x, notch));
    engine.display().size = size;
    engine.display().insets.top = notch;
    Frames(1);
    // The band is a share of the height below the notch: 640 with a notch of 80 leaves 560.
    const float height = size.y - notch;
    const render::Bitmap picture = render::Renderer::Current().Capture();
    // Brass is where red exceeds blue, and quartz where a bright blue exceeds red. The margin of
    // 0.05 keeps greys out of both boxes.
    const Rect brass = BoundsOf(picture, [](Color it) { return it.r > it.b + 0.05f; });
    const Rect quartz = BoundsOf(picture, [](Color it) { return it.b > 0.75f && it.b > it.r + 0.05f; });
    EXPECT_GT(brass.y, Stage::kBottom * height);
    EXPECT_NEAR(brass.Center().x, size.x / 2., 3);
    EXPECT_THAT(brass.width / size.x, testing::AllOf(testing::Gt(0.4), testing::Lt(0.85)));
    EXPECT_GT(quartz.Center().y, brass.Max().y);
    EXPECT_LT(quartz.Max().y, Stage::kTop * height);
  }
}

TEST_F(PlayStage, TheViewSettlesWhileThePanelIsAwayAndThenRests) {
  Object& panel = NewObject();
  stage->view.panels = {panel};
  const Object& camera = stage->camera.object();
  const Vec3 raised = camera.position();

  panel.SetActive(false);
  for (int frame = 0; frame < FramesIn(6); ++frame) {
    const Vec3 before = camera.position();
    Frames(1);
    // Less than 0.005 a frame means that the rise of more than 0.2 checked below is spread over
    // more than 40 frames, without a jump.
    ASSERT_LT(glm::distance(camera.position(), before), 0.005) << "frame " << frame;
  }
  EXPECT_GT(camera.position().y, raised.y + 0.2f);
  engine.TakeRedrawRequest();
  Wait(1);
  EXPECT_FALSE(engine.TakeRedrawRequest());

  panel.SetActive(true);
  Wait(1);
  // The way back has to end on the very position it began from, so there is no tolerance here.
  EXPECT_EQ(camera.position(), raised);
}

}  // namespace
}  // namespace resonel::content
